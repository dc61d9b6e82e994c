#pragma once
// Per-frame routines written as C++20 coroutines:
//
//   Routine Letter::ToPositionY(float y) {
//       while (...) { ...; co_await NextFrame{}; }
//       co_await WaitForSeconds{0.5f};
//   }
//   StartCoroutine(ToPositionY(10));
//
// A routine runs to its first wait when started, then resumes in the routine phase
// of later frames once its wait is over. Write routines as member functions or free
// functions taking their arguments by value: a capturing lambda dies before its
// routine does.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/core/Coroutine.h"

namespace hh {

struct RoutineId {
    uint64_t value = 0;
    constexpr bool IsNull() const { return value == 0; }
    constexpr bool operator==(const RoutineId&) const = default;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until } kind = Kind::NextFrame;
    double until = 0;                 // Seconds / RealSeconds: the time to resume at
    long frame = 0;                   // NextFrame: the frame it suspended in
    std::function<bool()> condition;  // Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
void SetWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition);
template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resume in the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h.promise().wait, RoutineWait::Kind::NextFrame, 0, {});
    }
};
/// Resume once this many seconds of scaled time have passed.
struct WaitForSeconds : detail::WaitAwaiter<WaitForSeconds> {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h.promise().wait, RoutineWait::Kind::Seconds, seconds, {});
    }
};
/// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitForSecondsRealtime> {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h.promise().wait, RoutineWait::Kind::RealSeconds, seconds, {});
    }
};
/// Resume in the first frame in which the condition holds (checked once per frame).
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h.promise().wait, RoutineWait::Kind::Until, 0, condition);
    }
};

}  // namespace hh
