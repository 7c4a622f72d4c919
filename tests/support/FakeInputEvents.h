#pragma once

#include "platform/input/InputEvents.h"

namespace kelvo::test {

/// System-wide input that a test sends itself by emitting the signals; `available` says
/// whether the session could be watched.
class FakeInputEvents : public InputEvents {
  public:
    FakeInputEvents() : InputEvents(WithoutConnection{}) {}
    bool available = true;
    int listens = 0;
    bool listen() override {
        ++listens;
        granted_ = available;
        return granted_;
    }
};

}  // namespace kelvo::test
