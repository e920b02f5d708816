// Runs independent jobs on a few worker threads and hands their results back
// in job order, so that what is written does not depend on the thread count.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

// Calls work(i) for every i below count on up to `threads` workers, and
// deliver(i, result) on the calling thread in the order of i, each as soon as
// it and every job before it are done. An exception from work reaches the
// caller at its place in the order; once one escapes, the workers take no
// new jobs.
template <typename Work, typename Deliver>
void runInOrder(size_t count, unsigned threads, Work work, Deliver deliver) {
  using TResult = std::invoke_result_t<Work&, size_t>;
  std::vector<std::promise<TResult>> promises(count);
  std::vector<std::future<TResult>> futures;
  futures.reserve(count);
  for (auto& promise : promises) futures.push_back(promise.get_future());

  std::atomic<size_t> next{0};
  std::vector<std::jthread> workers;
  const size_t workerCount = std::min<size_t>(std::max(threads, 1u), count);
  for (size_t t = 0; t < workerCount; ++t) {
    workers.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < count;) {
        try {
          promises[i].set_value(work(i));
        } catch (...) {
          promises[i].set_exception(std::current_exception());
        }
      }
    });
  }
  try {
    for (size_t i = 0; i < count; ++i) deliver(i, futures[i].get());
  } catch (...) {
    next.store(count);
    throw;  // the workers join as they go out of scope
  }
}
