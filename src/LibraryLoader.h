#pragma once

// How the program reaches a shared library at run time: loads it by name and looks up its entry
// points. The driver binding goes through one; tests hand it one of their own.
class TLibraryLoader {
 public:
  virtual ~TLibraryLoader() = default;
  // An opaque handle of the library, or null where it cannot be loaded. The library stays loaded.
  virtual void* Load(const char* name) = 0;
  // The entry point's address, or null where the library has no such entry.
  virtual void* Resolve(void* library, const char* entry) = 0;
};

// The system's dynamic loader. A bare name is looked up by the system's standard search only,
// never in the current directory.
class TSystemLibraryLoader : public TLibraryLoader {
 public:
  void* Load(const char* name) override;
  void* Resolve(void* library, const char* entry) override;
};
