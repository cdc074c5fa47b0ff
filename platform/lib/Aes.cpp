/*
 * Encrypts and decrypts byte buffers with OpenSSL's AES-256-CBC and builds password-protected text
 * files on top of that. The public methods all end in one shared routine that checks the sizes,
 * feeds the input piece by piece and cuts the output to its real length. The file methods derive
 * key and IV from the password first; writing puts a UTF-8 mark before the text, and reading picks
 * the decoding by the mark it finds.
 */
#include "platform/lib/Aes.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"
#include "platform/lib/KeyDerivation.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace pf {
namespace {

// Lets unique_ptr release the context on the throwing paths as well as on the normal one.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

using Bytes = std::span<const std::uint8_t>;

// Transforms the chunks of `in` as one text, so a caller holding a text in
// parts does not join them first.
std::vector<std::uint8_t> Run(bool encrypt, Bytes key, Bytes iv, std::span<const Bytes> in) {
    if (key.size() != 32) throw ArgumentException("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    if (iv.size() != 16) throw ArgumentException("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
    std::size_t total = 0;
    for (Bytes chunk : in) total += chunk.size();
    // Padding adds 1 to 16 bytes, so even an empty text encrypts to one block, and 16 bytes
    // encrypt to 32. Encryption itself accepts any length.
    if (!encrypt && (total == 0 || total % 16 != 0))
        throw CryptographicException("AES ciphertext length " + std::to_string(total) +
                                     " is not a positive multiple of 16");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicException("AES initialisation failed");
    // One spare block covers the padding. For 20 bytes of plaintext the buffer has 36: the update
    // writes 16, the final call 16 more, and the resize below cuts it to 32.
    std::vector<std::uint8_t> out(total + 16);
    int n = 0, tail = 0;
    std::size_t written = 0;
    // The context carries an unfinished block over to the next chunk, so chunk borders do not
    // affect the result. A 3-byte mark and a 5-byte text give no output here and one block from
    // the final call.
    for (Bytes chunk : in) {
        // EVP lengths are int: transform large inputs in steps.
        for (std::size_t done = 0; done < chunk.size();) {
            // A step of 1 GiB still fits in an int. An empty chunk skips the loop, so its possibly
            // null pointer does not reach OpenSSL.
            const std::size_t step = std::min<std::size_t>(chunk.size() - done, 1u << 30);
            if (EVP_CipherUpdate(ctx.get(), out.data() + written, &n, chunk.data() + done, static_cast<int>(step)) != 1)
                throw CryptographicException("AES transform failed");
            done += step;
            written += static_cast<std::size_t>(n);
        }
    }
    // Encrypting, this writes the padded last block; decrypting, it checks and removes the
    // padding, which is where a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw CryptographicException(encrypt ? "AES final block failed"
                                             : "AES decryption failed: bad PKCS#7 padding (wrong key or damaged data)");
    out.resize(written + static_cast<std::size_t>(tail));
    return out;
}

std::vector<std::uint8_t> Run(bool encrypt, Bytes key, Bytes iv, Bytes in) {
    return Run(encrypt, key, iv, std::span<const Bytes>(&in, 1));
}

bool IsUtf8(std::span<const std::uint8_t> s) {
    return IsValidUtf8({reinterpret_cast<const char*>(s.data()), s.size()});
}

} // namespace

std::vector<std::uint8_t> Aes::EncryptCbc(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                          std::span<const std::uint8_t> plaintext) {
    return Run(true, key32, iv16, plaintext);
}

std::vector<std::uint8_t> Aes::DecryptCbc(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                          std::span<const std::uint8_t> ciphertext) {
    return Run(false, key32, iv16, ciphertext);
}

std::vector<std::uint8_t> Aes::EncryptFileText(std::string_view password, std::string_view text) {
    return EncryptFileText(password, std::span<const std::string_view>(&text, 1));
}

std::vector<std::uint8_t> Aes::EncryptFileText(std::string_view password, std::span<const std::string_view> parts) {
    static constexpr std::uint8_t kBom[] = {0xEF, 0xBB, 0xBF};
    // Holds views of the mark and the parts, not copies; they have to stay alive until Run
    // returns.
    std::vector<Bytes> plain{Bytes(kBom)};
    for (std::string_view part : parts) {
        Bytes bytes(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        // Parts are checked separately, so a character split between two of them (C3 in one, A9 in
        // the next) is refused even though the joined text would be valid.
        if (!IsUtf8(bytes)) throw ArgumentException("text for an encrypted file is not valid UTF-8");
        plain.push_back(bytes);
    }
    auto k = PasswordDeriveBytes::FileKey(password);
    return Run(true, k.key, k.iv, plain);
}

std::string Aes::DecryptFileText(std::string_view password, std::span<const std::uint8_t> bytes) {
    auto k = PasswordDeriveBytes::FileKey(password);
    std::vector<std::uint8_t> plain = DecryptCbc(k.key, k.iv, bytes);
    std::span<const std::uint8_t> text(plain);
    // Files are written as UTF-8, but the reader goes by the mark it finds, as
    // the text readers do: a UTF-16 or UTF-32 mark switches the decoding.
    const BomInfo bom = SniffBom(text);
    text = text.subspan(bom.bomLength);
    if (bom.encoding != TextEncoding::Utf8)
        return DecodeText({reinterpret_cast<const char*>(text.data()), text.size()}, bom.encoding);
    // A wrong key can leave valid padding by chance, about once in 256 tries, so the text itself
    // is checked as well.
    if (!IsUtf8(text))
        throw CryptographicException("encrypted file decrypted to text that is not UTF-8 (wrong key or damaged data)");
    return std::string(text.begin(), text.end());
}

std::string Aes::DecryptFileText(std::string_view password, std::string_view bytes) {
    return DecryptFileText(password, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

} // namespace pf
