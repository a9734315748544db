// Ctrl-C as a request to stop once the work under way is done, so that vornctl apply never leaves a
// module half configured and still reports what it did. While an object lives, the first Ctrl-C only
// sets the request (and says so on standard error); a second one ends the program as usual. One
// implementation per operating system beside this header. Main thread only; one object at a time.
#pragma once

namespace vornctl {

class InterruptRequest {
public:
    InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;
    ~InterruptRequest();

    [[nodiscard]] bool Requested() const;
};

} // namespace vornctl
