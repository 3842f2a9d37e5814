// Runs a fuzz target's entry point over kept inputs, without libFuzzer:
// every file named on the command line, and every file in every directory
// named (not recursively). A missing directory is skipped. A fault in an
// input ends the run the way it would end a fuzz campaign (an abort, or a
// sanitizer report in the sanitizer build).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> inputs_of(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return {};
    if (!S_ISDIR(info.st_mode)) return {path};
    std::vector<std::string> files;
    if (DIR* dir = opendir(path.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string file = path + "/" + entry->d_name;
            if (entry->d_name[0] != '.' && stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                files.push_back(file);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    // The targets send what scripts print elsewhere; the count goes here.
    FILE* out = stdout;
    int count = 0;
    for (int i = 1; i < argc; i++) {
        for (const std::string& file : inputs_of(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            // Handed over in a buffer of exactly the input's size, as
            // libFuzzer does, so a read past the end is a fault.
            std::vector<uint8_t> exact(bytes);
            exact.shrink_to_fit();
            LLVMFuzzerTestOneInput(exact.data(), exact.size());
            count++;
        }
    }
    std::fprintf(out, "%d inputs replayed\n", count);
    return 0;
}
