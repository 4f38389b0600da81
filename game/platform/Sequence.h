#pragma once
// Timed sequences: C++20 coroutines that wait in game time (co_await Wait(4.0f)), and the
// scheduler that resumes them and runs delayed and repeating calls between frames.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "game/platform/Ref.h"

namespace vg {

class Scheduler;

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    LifelinePtr owner;
    const void* ownerKey = nullptr;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// Waits this many seconds of game time; the sequence goes on in the first frame at or after
// that time (never in the frame it started waiting).
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Runs the first step of the sequence at once; it is then owned here until it ends or its
  // owner object is destroyed.
  void start(Sequence sequence, LifelinePtr owner, const void* ownerKey);
  // interval < 0: once.
  void call(std::function<void()> fn, double delay, double interval, LifelinePtr owner, const void* ownerKey);
  void cancelCalls(const void* ownerKey);
  // The game time of the frame that began; waits and delays started from now count from it.
  void beginFrame(double now) { now_ = now; }
  // Resumes every sequence and runs every call that is due at `now` (game seconds).
  void run(double now);
  double now() const { return now_; }
  std::size_t pending() const { return entries_.size(); }

  void resumeAt(Sequence::Handle h, double seconds, bool nextFrame);

 private:
  struct Entry {
    double at = 0;
    std::uint64_t order = 0;
    Sequence::Handle handle;      // a waiting sequence, or
    std::function<void()> fn;     // a delayed or repeating call
    double interval = -1;
    LifelinePtr owner;
    const void* ownerKey = nullptr;
    bool nextFrame = false;
    bool cancelled = false;
  };
  void step(Sequence::Handle h);

  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
  double now_ = 0;
};

}  // namespace vg
