// Qt's printing library is opened when the program first asks for a printer
// (the default printer's lookup, on a thread of its own once the window takes
// input, or the first print), not at start-up: loaded with the program, its
// symbols alone were bound before main, some 1.5 M instructions of a start-up
// the user waits for.
//
// The program calls the few functions below and no other part of the library
// (no class of it is derived from, no data of it read), so each is defined here
// by a jump through a slot that first holds a resolver: the first call opens
// the library, looks the function up and puts it in the slot, and every later
// call jumps straight to it. With every function the program uses defined here
// the linker, which links only the libraries a program needs, leaves the
// library out of the program. A program that calls more of it (a test, say)
// links it as before; the slots then find it already loaded.
//
// x86-64 System V only: the stubs keep every argument register as it was.
#if defined(__x86_64__) && defined(__linux__)

#include <dlfcn.h>

#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

// The library's functions the program calls, by their linker names.
#define RINGPAD_PRINT_SUPPORT_FUNCTIONS(X)                 \
  X(0, _ZN12QPrinterInfo11printerInfoERK7QString)          \
  X(1, _ZN12QPrinterInfo18defaultPrinterNameEv)            \
  X(2, _ZN12QPrinterInfo21availablePrinterNamesEv)         \
  X(3, _ZN12QPrinterInfoD1Ev)                              \
  X(4, _ZN8QPrinter10setDocNameERK7QString)                \
  X(5, _ZN8QPrinter11setFullPageEb)                        \
  X(6, _ZN8QPrinter13setResolutionEi)                      \
  X(7, _ZN8QPrinter14setPaperSourceENS_11PaperSourceE)     \
  X(8, _ZN8QPrinter15setOutputFormatENS_12OutputFormatE)   \
  X(9, _ZN8QPrinter17setOutputFileNameERK7QString)         \
  X(10, _ZN8QPrinterC1ENS_11PrinterModeE)                  \
  X(11, _ZN8QPrinterC1ERK12QPrinterInfoNS_11PrinterModeE)  \
  X(12, _ZN8QPrinterD1Ev)                                  \
  X(13, _ZNK12QPrinterInfo15defaultPageSizeEv)             \
  X(14, _ZNK12QPrinterInfo18supportedPageSizesEv)          \
  X(15, _ZNK12QPrinterInfo6isNullEv)                       \
  X(16, _ZNK8QPrinter10resolutionEv)                       \
  X(17, _ZNK8QPrinter11paperSourceEv)                      \
  X(18, _ZNK8QPrinter11printerNameEv)                      \
  X(19, _ZNK8QPrinter7isValidEv)

namespace {

#define RINGPAD_NAME(index, name) #name,
constexpr const char* kPrintSupportNames[] = {RINGPAD_PRINT_SUPPORT_FUNCTIONS(RINGPAD_NAME)};
#undef RINGPAD_NAME
constexpr int kPrintSupportCount = int(sizeof(kPrintSupportNames) / sizeof(kPrintSupportNames[0]));

void* OpenPrintSupport() {
  static void* handle = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    handle = ::dlopen(RINGPAD_PRINT_SUPPORT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "ringpad: %s cannot be opened: %s\n", RINGPAD_PRINT_SUPPORT_LIBRARY, ::dlerror());
      std::abort();
    }
  });
  return handle;
}

}  // namespace

// The slots the stubs jump through, each first holding its resolver.
extern "C" {
#define RINGPAD_RESOLVER(index, name) void ringpad_ps_resolve_##index();
RINGPAD_PRINT_SUPPORT_FUNCTIONS(RINGPAD_RESOLVER)
#undef RINGPAD_RESOLVER
#define RINGPAD_SLOT(index, name) reinterpret_cast<void*>(&ringpad_ps_resolve_##index),
__attribute__((visibility("hidden"))) void* ringpad_ps_slots[] = {RINGPAD_PRINT_SUPPORT_FUNCTIONS(RINGPAD_SLOT)};
#undef RINGPAD_SLOT

// Called by a resolver with the arguments of the first call kept aside:
// returns the function, and puts it in its slot for the calls after.
__attribute__((visibility("hidden"), used)) void* ringpad_ps_resolve(int index) {
  void* function = ::dlvsym(OpenPrintSupport(), kPrintSupportNames[index], "Qt_6");
  if (!function) function = ::dlsym(OpenPrintSupport(), kPrintSupportNames[index]);
  if (!function) {
    std::fprintf(stderr, "ringpad: %s has no %s\n", RINGPAD_PRINT_SUPPORT_LIBRARY, kPrintSupportNames[index]);
    std::abort();
  }
  std::atomic_ref<void*>(ringpad_ps_slots[index]).store(function, std::memory_order_release);
  return function;
}
}

static_assert(kPrintSupportCount == 20);

// Each stub jumps through its slot. Each resolver keeps the integer and
// vector argument registers (the stack stays aligned for the call), asks for
// the function and jumps to it as if it had been called.
#define RINGPAD_STUB(index, name)                                                        \
  asm(".text\n"                                                                          \
      ".globl " #name "\n"                                                               \
      ".hidden " #name "\n"                                                              \
      ".type " #name ",@function\n" #name ":\n"                                          \
      "  jmp *ringpad_ps_slots+8*" #index "(%rip)\n"                                     \
      ".size " #name ",.-" #name "\n"                                                    \
      ".globl ringpad_ps_resolve_" #index "\n"                                           \
      ".hidden ringpad_ps_resolve_" #index "\n"                                          \
      ".type ringpad_ps_resolve_" #index ",@function\n"                                  \
      "ringpad_ps_resolve_" #index ":\n"                                                 \
      "  movl $" #index ", %r11d\n"                                                      \
      "  jmp ringpad_ps_resolve_common\n"                                                \
      ".size ringpad_ps_resolve_" #index ",.-ringpad_ps_resolve_" #index "\n");
RINGPAD_PRINT_SUPPORT_FUNCTIONS(RINGPAD_STUB)
#undef RINGPAD_STUB

asm(".text\n"
    ".type ringpad_ps_resolve_common,@function\n"
    "ringpad_ps_resolve_common:\n"
    "  pushq %rdi\n  pushq %rsi\n  pushq %rdx\n  pushq %rcx\n  pushq %r8\n  pushq %r9\n  pushq %rax\n"
    "  subq $128, %rsp\n"
    "  movdqu %xmm0, 0(%rsp)\n  movdqu %xmm1, 16(%rsp)\n  movdqu %xmm2, 32(%rsp)\n  movdqu %xmm3, 48(%rsp)\n"
    "  movdqu %xmm4, 64(%rsp)\n  movdqu %xmm5, 80(%rsp)\n  movdqu %xmm6, 96(%rsp)\n  movdqu %xmm7, 112(%rsp)\n"
    "  movl %r11d, %edi\n"
    "  call ringpad_ps_resolve\n"
    "  movq %rax, %r11\n"
    "  movdqu 0(%rsp), %xmm0\n  movdqu 16(%rsp), %xmm1\n  movdqu 32(%rsp), %xmm2\n  movdqu 48(%rsp), %xmm3\n"
    "  movdqu 64(%rsp), %xmm4\n  movdqu 80(%rsp), %xmm5\n  movdqu 96(%rsp), %xmm6\n  movdqu 112(%rsp), %xmm7\n"
    "  addq $128, %rsp\n"
    "  popq %rax\n  popq %r9\n  popq %r8\n  popq %rcx\n  popq %rdx\n  popq %rsi\n  popq %rdi\n"
    "  jmp *%r11\n"
    ".size ringpad_ps_resolve_common,.-ringpad_ps_resolve_common\n");

#endif
