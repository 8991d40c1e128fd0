/*
 * Hands the callable to a new pthread through a DeepWork record on the caller's own stack, which
 * the join keeps alive until the thread is done.
 */
#include "deep_stack.h"

#include <exception>
#include <pthread.h>

namespace {

struct DeepWork {
    const std::function<void()>* work;
    std::exception_ptr thrown;
};

void* runDeepWork(void* argument) {
    auto* deep = static_cast<DeepWork*>(argument);
    try {
        (*deep->work)();
    } catch (...) {
        // An exception cannot unwind from one thread into another, so it is stored for the caller
        // to rethrow.
        deep->thrown = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void runWithDeepStack(const std::function<void()>& work) {
    DeepWork deep{&work, nullptr};
    pthread_attr_t attributes;
    pthread_t thread;
    bool started = pthread_attr_init(&attributes) == 0;
    if (started) {
        started = pthread_attr_setstacksize(&attributes, kDeepStackBytes) == 0 &&
                  pthread_create(&thread, &attributes, runDeepWork, &deep) == 0;
        pthread_attr_destroy(&attributes);
    }
    // No thread ran, so `work` still runs exactly once.
    if (!started) {
        work();
        return;
    }
    // Must come before `deep.thrown` is read, since the thread may still write it.
    pthread_join(thread, nullptr);
    if (deep.thrown) std::rethrow_exception(deep.thrown);
}
