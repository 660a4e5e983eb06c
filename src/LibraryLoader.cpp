/*
 * Wraps dlopen and dlsym; RTLD_NOW makes unresolved symbols fail at load.
 */
#include "LibraryLoader.h"

#include <dlfcn.h>

void* TSystemLibraryLoader::Load(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }

void* TSystemLibraryLoader::Resolve(void* library, const char* entry) { return dlsym(library, entry); }
