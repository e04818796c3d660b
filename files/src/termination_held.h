// SPDX-License-Identifier: MIT
// Holding back the signals that end a program from the keyboard or a service manager (SIGHUP,
// SIGINT, SIGQUIT, SIGTERM) while a step must not be cut in two.
#pragma once

#include <signal.h>

namespace velorin {

inline sigset_t TerminationSignals() noexcept {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&set, signal);
  return set;
}

// Holds them in the calling thread for as long as it lives; a signal that came meanwhile
// arrives right after (threads started meanwhile inherit the hold).
class TerminationHeld {
 public:
  TerminationHeld() noexcept {
    const sigset_t set = TerminationSignals();
    held_ = ::pthread_sigmask(SIG_BLOCK, &set, &previous_) == 0;
  }
  ~TerminationHeld() {
    if (held_) ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  sigset_t previous_{};
  bool held_ = false;
};

}  // namespace velorin
