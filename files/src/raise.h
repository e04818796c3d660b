// SPDX-License-Identifier: MIT
// Raising the file layer's failures.
#pragma once

#include <sys/types.h>

#include <string>

#include "velorin/subtitle/failure.h"

namespace velorin {

[[noreturn]] inline void Raise(Failure failure) {
  throw ConversionFailure(std::move(failure));
}

// The system refused `operation` on `path` with `error` (an errno value).
[[noreturn]] inline void RaiseSystem(FileOperation operation, const std::string& path, int error) {
  Raise(Fact(FailureKind::kSystem, path).Doing(operation).Because(error));
}

// What `mode` says stands at a path.
NodeKind NodeOf(mode_t mode) noexcept;

}  // namespace velorin
