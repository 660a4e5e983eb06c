/*
 * Finds picture classes through two tables, from file extension to class name and from class name
 * to factory, and holds the graphic that results. A stored picture names its class, so ReadData
 * creates the graphic by that name, lets it read its own data and then installs it, which raises
 * OnChange.
 */
#include "toolkit/Picture.h"

#include <map>

#include "toolkit/Component.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Stream.h"

namespace {

std::map<std::string, TPicture::GraphicFactory>& ClassRegistry() {
  // Made on first use, so formats can be registered while other static objects are still being
  // initialised.
  static std::map<std::string, TPicture::GraphicFactory> registry;
  return registry;
}

std::map<std::string, std::string>& ExtensionRegistry() {
  static std::map<std::string, std::string> registry;
  return registry;
}

std::string Lower(std::string s) {
  for (char& c : s) c = AsciiLowerCase(c);
  return s;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& className,
                                  GraphicFactory factory) {
  ClassRegistry()[className] = std::move(factory);
  // Several extensions may lead to one class, and registering one again replaces its entry.
  // Extensions match in any ASCII case, class names only exactly.
  ExtensionRegistry()[Lower(extension)] = className;
}

std::string TPicture::ClassForExtension(const std::string& extension) {
  auto it = ExtensionRegistry().find(Lower(extension));
  return it == ExtensionRegistry().end() ? std::string() : it->second;
}

std::unique_ptr<TGraphic> TPicture::CreateGraphic(const std::string& className) {
  auto it = ClassRegistry().find(className);
  if (it == ClassRegistry().end()) throw EInvalidGraphic("Unknown picture format '" + className + "'");
  return it->second();
}

void TPicture::Changed() {
  if (OnChange) Raise(OnChange, this);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  Changed();
}

void TPicture::Assign(const TPicture& other) {
  if (&other == this) return;
  // Both pictures now point to the same graphic object; it lives until the last of them lets go.
  FGraphic = other.FGraphic;
  Changed();
}

void TPicture::ReadData(TMemoryStream& stream) {
  std::uint8_t nameLength = 0;
  stream.ReadBuffer(&nameLength, 1);
  std::string className(nameLength, '\0');
  stream.ReadBuffer(className.data(), nameLength);
  // The new graphic is read completely before it replaces the old one, so an unknown class or a
  // failed read throws with the present picture unchanged and no OnChange raised.
  std::unique_ptr<TGraphic> graphic = CreateGraphic(className);
  graphic->ReadData(stream);
  SetGraphic(std::move(graphic));
}
