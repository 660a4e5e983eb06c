// TComponent ownership and names, and TStrings' index errors.
#include "toolkit/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Exceptions.h"
#include "toolkit/Strings.h"

namespace {

// Writes its name into a shared log when destroyed.
class Logged : public TComponent {
 public:
  // The log is held by reference and must outlive every component that writes to it, so the tests
  // declare it before the owner.
  Logged(TComponent* owner, const std::string& name, std::vector<std::string>& log) : TComponent(owner), FLog(log) {
    SetName(name);
  }
  ~Logged() override { FLog.push_back(Name()); }

 private:
  std::vector<std::string>& FLog;
};

// Returns the message of an EListError, or "no error" if the action succeeds, so a missing
// exception shows up as a text mismatch. Other exceptions pass through and fail the test.
std::string IndexError(const std::function<void()>& action) {
  try {
    action();
  } catch (const EListError& error) {
    return error.Message();
  }
  return "no error";
}

}  // namespace

TEST(ComponentTest, OwnerDestroysWhatItOwnsLastFirst) {
  std::vector<std::string> log;
  auto* owner = new Logged(nullptr, "Owner", log);
  new Logged(owner, "A", log);
  auto* b = new Logged(owner, "B", log);
  // B1 belongs to B, so it is not in the owner's count of 3, and it goes right after B, before the
  // owner reaches A.
  new Logged(b, "B1", log);
  new Logged(owner, "C", log);
  EXPECT_EQ(owner->ComponentCount(), 3);
  delete owner;  // each logs as its destructor starts, before the components it owns go
  EXPECT_EQ(log, (std::vector<std::string>{"Owner", "C", "B", "B1", "A"}));
}

TEST(ComponentTest, AComponentDestroyedFirstLeavesItsOwner) {
  std::vector<std::string> log;
  Logged owner(nullptr, "Owner", log);
  auto* a = new Logged(&owner, "A", log);
  auto* b = new Logged(&owner, "B", log);
  // Deleting A takes it off the owner's list; otherwise the owner would destroy it a second time
  // at the end of the test.
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_EQ(b->Owner(), &owner);
}

TEST(ComponentTest, InsertingMovesTheComponentToItsNewOwner) {
  TComponent first(nullptr), second(nullptr);
  auto* child = new TComponent(&first);
  // The child leaves the first owner's list in the same call, so only one owner is left to destroy
  // it.
  second.InsertComponent(child);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.ComponentCount(), 1);
  EXPECT_EQ(child->Owner(), &second);
}

TEST(ComponentTest, FindComponentIgnoresCaseAndLooksOnlyAtOwnedComponents) {
  TComponent owner(nullptr);
  auto* settings = new TComponent(&owner);
  settings->SetName("Settings1");
  auto* grandChild = new TComponent(settings);
  grandChild->SetName("BaseAddress1");
  EXPECT_EQ(owner.FindComponent("Settings1"), settings);
  EXPECT_EQ(owner.FindComponent("settings1"), settings);
  EXPECT_EQ(owner.FindComponent("SETTINGS1"), settings);
  EXPECT_EQ(owner.FindComponent("Settings2"), nullptr);
  // BaseAddress1 is owned by settings, one level down, and the search does not descend.
  EXPECT_EQ(owner.FindComponent("BaseAddress1"), nullptr);
  EXPECT_EQ(settings->FindComponent("baseaddress1"), grandChild);
  EXPECT_EQ(owner.FindComponent(""), nullptr);  // unnamed components are never found
  EXPECT_TRUE(SameText("Options1", "oPTIONS1"));
  EXPECT_FALSE(SameText("Options1", "Options"));
}

TEST(StringsTest, BadIndexRaisesListIndexOutOfBounds) {
  TStringList list;
  list.Add("a");
  list.Add("b");
  // With two items the valid indices are 0 and 1, and the message repeats the index that was asked
  // for.
  EXPECT_EQ(IndexError([&] { list.Strings(2); }), "List index out of bounds (2)");
  EXPECT_EQ(IndexError([&] { list.Strings(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(IndexError([&] { list.Objects(7); }), "List index out of bounds (7)");
  EXPECT_EQ(IndexError([&] { list.Delete(2); }), "List index out of bounds (2)");
  EXPECT_EQ(IndexError([&] { list.SetStrings(5, "x"); }), "List index out of bounds (5)");
  EXPECT_EQ(IndexError([&] { list.Insert(3, "x"); }), "List index out of bounds (3)");
  // The failed calls must leave the list as it was.
  EXPECT_EQ(list.Count(), 2);
  list.Insert(2, "c");  // inserting at Count appends
  EXPECT_EQ(list.Strings(2), "c");
}

TEST(StringsTest, TextJoinsWithCrLfAndSplitsAtAnyLineEnd) {
  TStringList list;
  // The text mixes CR LF, LF and CR; the pair counts as one break, so there are four items and no
  // empty one.
  list.SetText("one\r\ntwo\nthree\rfour");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Strings(3), "four");
  // The last item gets a line end too.
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
  EXPECT_EQ(list.IndexOf("three"), 2);
  // Unlike component names, items are matched with regard to case.
  EXPECT_EQ(list.IndexOf("Three"), -1);
}
