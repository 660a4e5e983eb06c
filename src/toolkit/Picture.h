#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/Graphic.h"

// Holds one graphic of any registered format and tells its owner when it changes.
class TPicture : public TObject {
 public:
  using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }
  // Copies the other picture's graphic (shared, read-only data).
  void Assign(const TPicture& other);
  // Reads a picture record: one byte class-name length, the class name, then the graphic's data.
  void ReadData(TMemoryStream& stream);

  static void RegisterFileFormat(const std::string& extension, const std::string& className, GraphicFactory factory);
  static std::string ClassForExtension(const std::string& extension);
  static std::unique_ptr<TGraphic> CreateGraphic(const std::string& className);

  TNotifyEvent OnChange;

 private:
  void Changed();
  std::shared_ptr<TGraphic> FGraphic;
};
