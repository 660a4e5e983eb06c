#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Types.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

enum TComponentStateFlag : std::uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4 };

// A component owns the components created with it as owner and destroys them with itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(index); }
  // Names compare without regard to case.
  TComponent* FindComponent(const std::string& name) const;

  const std::string& Name() const { return FName; }
  void SetName(const std::string& name);
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t tag) { FTag = tag; }

  std::uint8_t ComponentState() const { return FComponentState; }
  bool Designing() const { return FComponentState & csDesigning; }
  bool Loading() const { return FComponentState & csLoading; }
  bool Destroying() const { return FComponentState & csDestroying; }
  void SetDesigning(bool value);
  void SetLoading(bool value);

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Destroys the owned components, last first.
  void DestroyComponents();

 protected:
  void MarkDestroying() { FComponentState |= csDestroying; }

 private:
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::string FName;
  std::intptr_t FTag = 0;
  std::uint8_t FComponentState = 0;
};

// Names and file extensions are ASCII: these fold the case of A to Z alone, whatever the user's
// locale (under a Turkish one the C library does not pair I and i).
char AsciiLowerCase(char c);
bool SameText(const std::string& a, const std::string& b);
