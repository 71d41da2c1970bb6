/*
 * Packs and unpacks whole buffers as zstd frames. `Compress` leaves the unpacked size in the
 * frame, and `Decompress` uses it to check the limit and allocate once before unpacking.
 */
#include "platform/core/Compression.h"

#include <zstd.h>

#include "platform/core/Fault.h"

namespace korvane {

std::string Compress(std::string_view bytes, int level) {
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);  // so that damage is found, not unpacked
    // The bound covers the worst case, so incompressible input fits too; the string is cut to the
    // real size afterwards.
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size = ZSTD_compress2(context.get(), out.data(), out.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size)) throw Fault("cannot compress: {}", ZSTD_getErrorName(size));
    out.resize(size);
    return out;
}

std::string Decompress(std::string_view bytes, size_t limit) {
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    // A valid frame that does not state its size is refused as well, since there would be nothing
    // to hold against the limit.
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) throw Fault("the data is not compressed");
    if (size > limit) throw Fault("the data would unpack to {} bytes", size);
    std::string out(size, '\0');
    const size_t made = ZSTD_decompress(out.data(), out.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(made) || made != size) throw Fault("the compressed data is damaged");
    return out;
}

}  // namespace korvane
