#pragma once
// The C++20 coroutine library, where the standard library has it. libc++ 13 (the browser
// build's, through Emscripten) has only its earlier std::experimental one, which clang
// uses in the same way; its names are brought into std here.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
