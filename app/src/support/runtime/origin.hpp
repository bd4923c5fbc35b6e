#pragma once
// On whose behalf the current thread works: a name that a part of the program
// gives itself (the UI's areas do), carried from the code that hands work on
// to the work. Tasks of the runtime and jobs posted to the UI run with the
// origin of the code that started them, so that a write they make is known as
// that part's. Header-only: every library of the program shares the one
// thread-local value without linking to another.

#include <utility>

namespace support::runtime {

namespace detail {
inline thread_local const char* t_origin = nullptr;
}

// The innermost scope's origin on this thread, or null.
inline const char* origin() {
  return detail::t_origin;
}

// While one lives, the current thread works for `origin` (null: for nobody in
// particular); scopes nest.
class OriginScope {
 public:
  explicit OriginScope(const char* origin) : previous_(std::exchange(detail::t_origin, origin)) {}
  ~OriginScope() { detail::t_origin = previous_; }
  OriginScope(const OriginScope&) = delete;
  OriginScope& operator=(const OriginScope&) = delete;

 private:
  const char* previous_;
};

// `job` made to run with the origin of the code that calls this.
template <class Job>
auto with_origin(Job job) {
  return [origin = origin(), job = std::move(job)](auto&&... args) mutable {
    const OriginScope scope(origin);
    return job(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace support::runtime
