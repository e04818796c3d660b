// SPDX-License-Identifier: MIT
// How a program that converts many files asks the C library to keep the memory of one file for
// the next. Each conversion holds its file a few times over (bytes, decoded text, result), a
// few hundred kilobytes for an everyday subtitle: by default the C library takes such blocks
// straight from the system and gives them back on release, so that every file of a batch
// pays for fresh pages again, and on several threads every release interrupts the other
// cores. Kept, a batch of 40 subtitles takes half the processor time.
#pragma once

namespace velorin {

// Blocks below 32 MiB come from the program's own heap, and up to 64 MiB freed at its top stay
// there for the next file. Called once, by main, before any thread starts; a setting of the
// process, so it is the program's choice, not the library's. Does nothing where the C library
// has no such settings.
void KeepFreedMemoryForReuse() noexcept;

}  // namespace velorin
