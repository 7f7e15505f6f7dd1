#pragma once
// Counts every allocation of the process: operator new calls malloc, and these replace the C library's.
// Include it in one file of a benchmark binary only. With AllocTrace::on, every allocation also keeps its
// call stack, so a benchmark can print where a frame's allocations come from.
#include <dlfcn.h>
#include <execinfo.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <map>
#include <vector>

namespace {
std::atomic<long> allocations{0};

namespace AllocTrace {
constexpr int kDepth = 14;
struct Stack {
    void* at[kDepth];
    int n;
};
bool on = false;
thread_local bool inside = false;
Stack stacks[1 << 16];
size_t count = 0;

void Note() {
    if (!on || inside || count >= std::size(stacks)) return;
    inside = true;
    Stack& s = stacks[count++];
    s.n = backtrace(s.at, kDepth);
    inside = false;
}

// The call stacks seen most often, most frequent first, each frame as binary+offset for addr2line.
[[maybe_unused]] void Print(FILE* out, size_t top, long frames) {
    inside = true;
    std::map<std::vector<void*>, long> seen;
    for (size_t i = 0; i < count; ++i)
        ++seen[std::vector<void*>(stacks[i].at + 2, stacks[i].at + std::max(2, stacks[i].n))];
    std::vector<std::pair<long, std::vector<void*>>> order;
    for (auto& [stack, n] : seen) order.push_back({n, stack});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < std::min(top, order.size()); ++i) {
        std::fprintf(out, "ALLOCS %.1f per frame\n",
                     static_cast<double>(order[i].first) / static_cast<double>(frames));
        for (void* p : order[i].second) {
            Dl_info info{};
            if (dladdr(p, &info) && info.dli_fname)
                std::fprintf(
                    out, "  %s 0x%zx\n", info.dli_fname,
                    static_cast<size_t>(static_cast<char*>(p) - static_cast<char*>(info.dli_fbase)) - 1);
        }
    }
    inside = false;
}
}  // namespace AllocTrace
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* malloc(size_t n) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocTrace::Note();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocTrace::Note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocTrace::Note();
    return __libc_realloc(p, n);
}
void* aligned_alloc(size_t alignment, size_t n) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocTrace::Note();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocTrace::Note();
    *out = __libc_memalign(alignment, n);
    return *out ? 0 : ENOMEM;
}
}
