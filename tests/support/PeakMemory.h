#pragma once
// The process's peak resident memory, for tests that show a hostile input is
// refused before anything large is allocated: reset the peak, run the case,
// compare the peak with the memory in use before it.
#include <cstddef>

namespace dwtest {

// The resident set now and its peak since the last reset (Linux's VmRSS and
// VmHWM), in bytes; 0 when /proc cannot be read.
std::size_t ResidentBytes();
std::size_t PeakResidentBytes();
// Starts a new peak at the current resident set; false when the kernel does
// not offer it (then the peak stays the run's).
bool ResetPeakResident();

// The memory the process holds and its peak since ResetPeakInUse, for a
// bound on what a step holds at once: under AddressSanitizer the heap blocks
// live at once as its allocator counts them (its quarantine keeps freed
// blocks resident, so the resident peak there tells what a step allocated,
// not what it held; a block counts whole, touched or not), the resident set
// elsewhere. ResetPeakInUse is false when neither can be had.
std::size_t InUseBytes();
std::size_t PeakInUseBytes();
bool ResetPeakInUse();
// True where the in-use figures count heap blocks whole (AddressSanitizer).
bool InUseCountsWholeBlocks();
// The bytes the program's live allocations hold now. Under AddressSanitizer
// freed blocks wait in its quarantine and keep the resident set growing; this
// leaves them out, so a run that keeps nothing stays flat here.
std::size_t HeapInUseBytes();

} // namespace dwtest
