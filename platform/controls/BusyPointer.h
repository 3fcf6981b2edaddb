#pragma once

namespace platform {

// The hourglass while a step runs: shown for as long as the object lives and
// taken away however the step ends, an error included. Nested ones are fine.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    bool m_shown = false;
};

} // namespace platform
