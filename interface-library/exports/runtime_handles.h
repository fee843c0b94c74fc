// The statically linked C++ runtime takes a few semaphores and a thread-local slot, and never gives them back. A host
// that loads the library for each patient would run out of slots within days.
#pragma once

namespace tavu {

// The last step of unloading. Nothing may be thrown after it.
void ReleaseRuntimeHandles() noexcept;

}  // namespace tavu
