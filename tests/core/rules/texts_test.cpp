/*
 * Checks the small text and code rules used on documents: amounts in words, addresses, splitting
 * off words, control digits and the numbers of the taxes.
 */
#include "core/rules/codes.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "tests/support/printers.h"

namespace zumiro {
namespace {

TEST(Texts, AmountsInWords)
{
    // Decimals are cut, not rounded: 0.75 gives zero and 2468.99 still ends in eight.
    const std::pair<Lei, QString> cases[] = {
        {0, "zero"},
        {0.75_fx, "zero"},
        {1, "unu"},
        {12, "doisprezece"},
        {22, "douazecisidoi"},
        {110, "unasutazece"},
        {1000, "unamii"},
        {1002, "unamiidoi"},
        {2468.99_fx, "douamiipatrusutesasezecisiopt"},
        {14'256, "patrusprezecemiidouasutecincizecisisase"},
        {2'000'011, "douamilioaneunsprezece"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(SumaInLitere(amount), words);
}

TEST(Texts, AddressesAndWords)
{
    EXPECT_EQ(AdresaCompleta("Morii", "nr. 5"), "str.Morii nr. 5");
    EXPECT_EQ(AdresaCompleta("  ", " nr. 5"), "nr. 5");
    // A leading space makes the first word empty, as the text is cut at the first space without
    // trimming.
    EXPECT_EQ(PrimulCuvant(" Alfa"), "");
    EXPECT_EQ(PrimulCuvant("Alfa"), "Alfa");
    EXPECT_EQ(RestCuvinte("Alfa  Beta Gama"), "Beta Gama");
    EXPECT_EQ(RestCuvinte("Alfa"), "");
    EXPECT_EQ(CurataSpatii("  a   b "), "a b");
}

TEST(Codes, OnlyARightControlDigitPasses)
{
    EXPECT_TRUE(VerificaIBAN("ro49 aaaa 1b31 0075 9384 0000"));
    EXPECT_FALSE(VerificaIBAN("RO48AAAA1B31007593840000"));
    // 1*3 + 2*2 + 3*1 + 4*7 + 5*5 + 6*3 + 7*2 = 95, and 950 mod 11 = 4.
    EXPECT_TRUE(VerificaCUI("12345674"));
    // The right digit is 4, so 5 fails. The RO prefix fails before right digits, and "19" fails
    // although 1 * 2 * 10 mod 11 is 9.
    for (const char* wrong : {"12345675", "RO12345674", "19", ""})
        EXPECT_FALSE(VerificaCUI(wrong)) << wrong;
}

TEST(Taxes, TheFourAreKnownInAnyCase)
{
    EXPECT_EQ(IndexGrupa("IMPOZIT PE MIJLOACE DE TRANSPORT"), 4);
    // A name outside the four gives 5 here, the number after theirs.
    EXPECT_EQ(IndexGrupa("Salubritate"), 5);
}

} // namespace
} // namespace zumiro
