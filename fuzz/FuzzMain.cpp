// libFuzzer entry point; the target is chosen when compiling (see the
// CMakeLists), and any unsound handling stops the fuzzer with its reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string fault = brookpass::fuzz::BROOKPASS_FUZZ_TARGET(input);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
