#pragma once

// The map size a benchmark program runs at: `--tessels=N` on its command line (taken out of the
// arguments before Google Benchmark reads them), or its own default sizes.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

// The N of --tessels=N, removed from argv; 0 when the option is absent. A bad number ends the run.
inline int TakeTesselsOption(int& argc, char** argv) {
    constexpr const char* kOption = "--tessels=";
    const std::size_t length = std::strlen(kOption);
    int tessels = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, length) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const long n = std::strtol(argv[i] + length, &end, 10);
        if (end == argv[i] + length || *end != '\0' || n < 50 || n > 1000000) {
            std::fprintf(stderr, "%s: --tessels wants a number of tessels from 50 to 1000000\n", argv[0]);
            std::exit(2);
        }
        tessels = int(n);
    }
    argc = kept;
    argv[argc] = nullptr;
    return tessels;
}

// The sizes to run: the option's one size, or the defaults.
inline std::vector<int> MapSizes(int option, std::vector<int> defaults) {
    return option > 0 ? std::vector<int>{option} : defaults;
}

// Adds one run of the benchmark per size.
inline benchmark::internal::Benchmark* WithSizes(benchmark::internal::Benchmark* b,
                                                 const std::vector<int>& sizes) {
    for (int n : sizes)
        b->Arg(n);
    return b;
}

} // namespace bench
