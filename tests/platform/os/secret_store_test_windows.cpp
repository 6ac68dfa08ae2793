/*
 * Protects a secret and reveals it again; the token is decoded from Base64 before the search,
 * since the encoding alone would hide the text. Damaged tokens reveal an empty string.
 */
#include "platform/os/secret_store.h"
#include "tests/support/printers.h"

namespace zumiro::os {
namespace {

TEST(DataProtection, TheTokenIsOneLineThatHidesTheSecret)
{
    SecretStore& store = systemSecretStore();
    const QString secret = "parola-țării";
    const QString token = store.protect("cont", secret);
    EXPECT_EQ(store.reveal(token), secret);
    EXPECT_FALSE(token.contains('\n'));
    EXPECT_FALSE(QByteArray::fromBase64(token.toLatin1()).contains("parola"));
    for (const QString& damaged : {QString(), QString("parola"), token.chopped(12)})
        EXPECT_EQ(store.reveal(damaged), "");
}

} // namespace
} // namespace zumiro::os
