// libFuzzer entry: any byte string as a unit text must terminate without a sanitizer finding,
// and the whole-text dissolving must give the text of the passes one by one.
#include "dimscale.h"
#include "dissolvesteps.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const Dimscale d;
    if (d.dissolveBracketDeep(text) != dissolveStepByStep(d, text))
        std::abort();
    d.toSI(text);
    d.isSI(text);
    d.toUnit(text, QStringLiteral("m"));
    d.isBracketIndexForm(text);
    d.combine(d.analysis(text));
    Dimscale stored;
    stored.set(text);
    return 0;
}
