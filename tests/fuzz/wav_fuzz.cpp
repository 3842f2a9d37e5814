// The WAV reader on any bytes: a sound object whose data lies inside the
// input, or none.
#include <cstddef>
#include <cstdint>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "fuzz_support.h"
#include "host/host.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value sound = read_wav_sound(data, int64_t(size));
        if (sound.type == Type::None) return;
        if (sound.type != Type::Object)
            fuzz::fuzz_fault("WAV reader gave neither none nor a sound");
        Value* samples = scope_find(sound.object, intern("data"));
        if (!samples || samples->type != Type::Binary || samples->series->length > int64_t(size))
            fuzz::fuzz_fault("sound data is not a part of the input", fuzz::molded(sound));
    });
    return 0;
}
