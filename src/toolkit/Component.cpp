/*
 * Maintains a tree of owners: FComponents lists what a component owns and FOwner points back, and
 * inserting or removing updates both sides. Deleting a component first deletes what it owns, then
 * takes it off its owner's list.
 */
#include "toolkit/Component.h"

#include <algorithm>

char AsciiLowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(const std::string& a, const std::string& b) {
  // The size test comes first, since std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return AsciiLowerCase(x) == AsciiLowerCase(y); });
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  MarkDestroying();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Components without a name would otherwise match an empty search.
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
}

void TComponent::SetName(const std::string& name) { FName = name; }

void TComponent::SetDesigning(bool value) {
  FComponentState = value ? (FComponentState | csDesigning) : (FComponentState & ~csDesigning);
}

void TComponent::SetLoading(bool value) {
  FComponentState = value ? (FComponentState | csLoading) : (FComponentState & ~csLoading);
}

void TComponent::InsertComponent(TComponent* component) {
  // Leaving the old owner first keeps a component from being listed, and so deleted, twice.
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  if (it != FComponents.end()) FComponents.erase(it);
  component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    // Detached before the delete, so its destructor finds no owner to leave. The loop reads the
    // list afresh each round, as a destructor may remove further entries.
    RemoveComponent(last);
    delete last;
  }
}
