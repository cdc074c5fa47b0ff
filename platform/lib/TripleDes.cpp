/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP interface, with text forms that add a
 * passphrase-derived key, Base64 and a UTF-8 check. Both directions go through one routine that
 * picks the cipher by key length, and every failure leaves as an exception, so callers never
 * receive partial output.
 */
#include "platform/lib/TripleDes.h"

#include "platform/lib/Base64.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

#include <openssl/evp.h>

#include <memory>

namespace pf {
namespace {

// Lets unique_ptr release the context on each path out of Run, including the throws.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const EVP_CIPHER* CipherFor(std::span<const std::uint8_t> key) {
    if (key.size() == 16) return EVP_des_ede_ecb();
    if (key.size() == 24) return EVP_des_ede3_ecb();
    throw ArgumentException("Triple DES key must be 16 or 24 bytes, got " + std::to_string(key.size()));
}

std::vector<std::uint8_t> Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> in) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // Padded ciphertext has at least one whole block, so this check reports a length fault
    // separately from the padding fault found at the end.
    if (!encrypt && (in.empty() || in.size() % 8 != 0))
        throw CryptographicException("Triple DES ciphertext length " + std::to_string(in.size()) +
                                     " is not a positive multiple of 8");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    // ECB takes no IV, so that argument is null. PKCS#7 padding is EVP's default and is not set
    // here.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw CryptographicException("Triple DES initialisation failed");
    // One extra block leaves room for padding: 5 bytes of text become 8, while 8 become 16.
    std::vector<std::uint8_t> out(in.size() + 8);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1)
        throw CryptographicException("Triple DES transform failed");
    // On decryption EVP holds back the last block until this call, which checks and strips the
    // padding. The write therefore starts after the n bytes already produced.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        throw CryptographicException(encrypt ? "Triple DES final block failed"
                                             : "Triple DES decryption failed: bad PKCS#7 padding "
                                               "(wrong key or damaged data)");
    // The buffer was sized for the worst case; n + tail is the real length.
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

bool IsUtf8(std::span<const std::uint8_t> s) {
    return IsValidUtf8({reinterpret_cast<const char*>(s.data()), s.size()});
}

} // namespace

std::vector<std::uint8_t> TripleDes::CreateSecret(std::string_view passphrase) { return Digest::Md5(passphrase); }

std::vector<std::uint8_t> TripleDes::EncryptEcb(std::span<const std::uint8_t> key,
                                                std::span<const std::uint8_t> plaintext) {
    return Run(true, key, plaintext);
}

std::vector<std::uint8_t> TripleDes::DecryptEcb(std::span<const std::uint8_t> key,
                                                std::span<const std::uint8_t> ciphertext) {
    return Run(false, key, ciphertext);
}

std::string TripleDes::EncryptTextToBase64(std::string_view passphrase, std::string_view text) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // Text that is not UTF-8 could be stored but never read back by the decrypting side.
    if (!IsUtf8(bytes)) throw ArgumentException("Triple DES text to encrypt is not valid UTF-8");
    return Base64::Encode(EncryptEcb(CreateSecret(passphrase), bytes));
}

std::string TripleDes::DecryptBase64ToText(std::string_view passphrase, std::string_view base64) {
    // Returns before decryption because Run rejects an empty ciphertext.
    if (base64.empty()) return {};
    std::vector<std::uint8_t> plain = DecryptEcb(CreateSecret(passphrase), Base64::Decode(base64));
    // A wrong key can leave padding that looks valid by chance, so the text is checked too.
    if (!IsUtf8(plain))
        throw CryptographicException("Triple DES decryption gave text that is not UTF-8 (wrong key or damaged data)");
    return std::string(plain.begin(), plain.end());
}

} // namespace pf
