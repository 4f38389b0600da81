#include "game/platform/Sequence.h"

#include <algorithm>

namespace vg {
namespace {
// Game time is a sum of frame times; this keeps a wait of exactly 4 s from slipping a frame.
constexpr double kTimeSlack = 1e-6;
bool alive(const LifelinePtr& owner) { return owner && owner->alive; }
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const { h.promise().scheduler->resumeAt(h, seconds, false); }
void NextFrame::await_suspend(Sequence::Handle h) const { h.promise().scheduler->resumeAt(h, 0, true); }

Scheduler::~Scheduler() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

void Scheduler::start(Sequence sequence, LifelinePtr owner, const void* ownerKey) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  h.promise().scheduler = this;
  h.promise().owner = std::move(owner);
  h.promise().ownerKey = ownerKey;
  step(h);
}

void Scheduler::step(Sequence::Handle h) {
  h.resume();
  // A sequence that did not wait again has ended; one that waits is now in entries_.
  if (h.done()) h.destroy();
}

void Scheduler::resumeAt(Sequence::Handle h, double seconds, bool nextFrame) {
  Entry e;
  e.at = now_ + seconds;
  e.order = nextOrder_++;
  e.handle = h;
  e.owner = h.promise().owner;
  e.ownerKey = h.promise().ownerKey;
  e.nextFrame = nextFrame;
  entries_.push_back(std::move(e));
}

void Scheduler::call(std::function<void()> fn, double delay, double interval, LifelinePtr owner,
                     const void* ownerKey) {
  Entry e;
  e.at = now_ + delay;
  e.order = nextOrder_++;
  e.fn = std::move(fn);
  e.interval = interval;
  e.owner = std::move(owner);
  e.ownerKey = ownerKey;
  entries_.push_back(std::move(e));
}

void Scheduler::cancelCalls(const void* ownerKey) {
  for (Entry& e : entries_)
    if (!e.handle && e.ownerKey == ownerKey) e.cancelled = true;
}

void Scheduler::run(double now) {
  now_ = now;
  // Everything that became due, in the order of its due time, then of its scheduling. What
  // the resumed steps schedule now waits for a later frame.
  std::vector<std::size_t> due;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || !alive(e.owner)) continue;
    if (e.nextFrame || e.at <= now + kTimeSlack) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    return x.at != y.at ? x.at < y.at : x.order < y.order;
  });

  for (std::size_t i : due) {
    Entry& e = entries_[i];
    if (e.handle) {
      const Sequence::Handle h = e.handle;
      e.handle = {};
      e.cancelled = true;  // taken; the sequence files a new entry if it waits again
      step(h);             // may grow entries_: `e` is not used after this
      continue;
    }
    if (e.cancelled || !alive(e.owner)) continue;
    auto fn = e.fn;  // the call may schedule more entries and move the vector
    if (e.interval >= 0) {
      entries_[i].at += std::max(entries_[i].interval, 1e-4);
    } else {
      entries_[i].cancelled = true;
    }
    fn();
  }

  // Drop finished, cancelled and orphaned entries; an orphaned sequence frame is freed here.
  std::erase_if(entries_, [](Entry& e) {
    if (e.cancelled) return true;
    if (!alive(e.owner)) {
      if (e.handle) e.handle.destroy();
      return true;
    }
    return false;
  });
}

}  // namespace vg
