/*
 * Runs RemoteService against the fake service over loopback sockets and checks both ends: the
 * bytes the service recorded, and the messages, errors and files the client was left with. Each
 * exchange test sets a fault or queues a response, calls Transmite, directly or through
 * failureOf(), and then looks at the Temp folder or the result. The last test checks the account
 * address rule alone, without a service.
 */
#include "core/rules/email.h"
#include "core/store/backup/remote_service.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "tests/core/backup/fake_service.h"
#include "tests/support/office.h"

namespace zumiro {
namespace {

using namespace std::chrono_literals;
using Fault = test::FakeService::Fault;

// The order of the members matters: the service needs the office's folders and writes its page
// address into their settings, and both must exist before an exchange starts.
class RemoteExchange : public testing::Test {
protected:
    // Returns the message of the Error thrown, or an empty string on success, which is how a test
    // expects no failure.
    QString failureOf(const QString& archive = {})
    {
        try {
            remote.Transmite(account, {"/INFO"}, silent, archive);
            return {};
        } catch (const Error& error) {
            return error.message();
        }
    }

    test::Office office;
    test::FakeService service{office.session.folders};
    RemoteService remote{office.session};
    const Credentials account{"taxe@comuna.ro", "SECRET"};
    Progress silent;
};

TEST_F(RemoteExchange, CarriesTheLoginAndLargeFilesBothWays)
{
    office.settings.set("LocalitateaLab", "Valea   Mare");
    office.settings.set("JudetulLab", "Argeş");
    const QByteArray large = QByteArray("0123456789abcde").repeated(400'000);
    os::writeFile(office.scratch("a.zmr"), large);
    service.respond("/DATAIN 01.02.2026", "7", large);

    const ServiceResponse response =
        remote.Transmite(account, {"/PUT_FILE a\r\n/DEL 1"}, silent, office.scratch("a.zmr"));
    EXPECT_TRUE(service.pageRequest.contains("User-Agent: Sugestii") &&
                service.pageRequest.contains("no-cache"));
    EXPECT_EQ(service.userName, "110taxe@comuna.ro");
    // The password is padded to 40 bytes and the place to 100: 6 + 34, then 16 + 84. Runs of
    // spaces in the town's name shrink to one, and the last letter of the county travels as the
    // single byte BA.
    EXPECT_EQ(service.room, "SECRET" + QByteArray(34, ' ') + "Valea Mare/Arge\xBA" + QByteArray(84, ' '));
    EXPECT_EQ(service.description, "\"trimit\"");
    // The line break inside the command arrives as two spaces, so one command stays one line. The
    // size is 15 x 400,000 bytes.
    EXPECT_TRUE(service.requests ==
                QByteArrayList{"/PUT_FILE a  /DEL 1\r\n#ATTACH Srv : 6000000\r\n/END\r\n" + large});
    EXPECT_EQ(response.createdOn, QString("01.02.2026"));
    EXPECT_TRUE(
        (test::filesOf(office.session.folders.CaleTemp) == std::map<QString, QByteArray>{{"7", large}}));
}

TEST_F(RemoteExchange, EveryFailureHasItsReasonAndLeavesNothingBehind)
{
    os::writeFile(office.scratch("a.zmr"), QByteArray(1'000'000, 'x'));
    // A row names only the limits it shortens. NeverResponds appears twice because the reason
    // depends on which limit runs out first, the waiting one or that of the whole exchange.
    const struct {
        Fault fault;
        const char* reason;
        std::chrono::milliseconds waitingLimit = 60s;
        std::chrono::milliseconds silence = 30s;
        std::chrono::milliseconds exchange = 30min;
    } cases[] = {
        {Fault::RefusesLogin, "Serverul nu raspunde!"},
        {Fault::SilentAtLogin, "Timp de asteptare prea mare!", 100ms},
        {Fault::CutsRequest, "Eroare la transmisie."},
        {Fault::CutsBeforeResponse, "Eroare la transmisie."},
        {Fault::NeverResponds, "Oprire fortata.", 1500ms},
        {Fault::CutsResponse, "Eroare la transmisie."},
        {Fault::StallsResponse, "Eroare la transmisie.", 60s, 1500ms},
        {Fault::SendsTooMuch, "Eroare la transmisie."},
        // The whole exchange has run out of time, while the service still sent now and then.
        {Fault::DripsResponse, "Timp de asteptare prea mare!", 60s, 1s, 2s},
        {Fault::NeverResponds, "Timp de asteptare prea mare!", 60s, 30s, 1500ms},
        {Fault::None, ""},
    };
    // Its bare "/END" would take 3 s.
    service.dripEvery = 500ms;
    // One client and one service go through all the rows, so the closing row without a fault also
    // shows that earlier failures do not spoil a later exchange. Every limit is set again for each
    // row.
    for (const auto& [fault, reason, waitingLimit, silence, exchange] : cases) {
        service.fault = fault;
        remote.Asteptare = waitingLimit;
        remote.longestSilence = silence;
        remote.longestExchange = exchange;
        EXPECT_EQ(failureOf(office.scratch("a.zmr")), reason) << int(fault);
        EXPECT_TRUE(test::filesOf(office.session.folders.CaleTemp).empty());
    }
}

/// Each message of the service is a box to close: one response shows a few, however many it holds.
TEST_F(RemoteExchange, ShowsAFewMessagesOfAResponse)
{
    service.respond(QByteArray("/MSG_DLG Mesajul\r\n").repeated(3000));
    EXPECT_EQ(remote.Transmite(account, {"/INFO"}, silent).messages, QStringList(3, "Mesajul"));
}

/// A response is had whole or not at all: an attachment that cannot be written takes the others with it.
TEST_F(RemoteExchange, AFailedAttachmentLeavesNoneInTemp)
{
    // Without a name respond() adds no #ATTACH line of its own, so the two written here split the
    // five bytes: "12" for a and "345" for b. Only opening b fails.
    service.respond("#ATTACH a : 2\r\n#ATTACH b : 3", {}, "12345");
    os::setFileHook([](os::FileOperation operation, const QString& path) {
        if (operation == os::FileOperation::Open && path.endsWith("/b"))
            throw Error("Discul este plin!");
    });
    EXPECT_EQ(failureOf(), "Discul este plin!");
    // The hook stays in force until replaced, and would otherwise reach beyond this test.
    os::setFileHook({});
    EXPECT_TRUE(test::filesOf(office.session.folders.CaleTemp).empty());
}

TEST_F(RemoteExchange, NeedsASoundAddress)
{
    // The list is built before the loop first assigns the page, so its second entry still starts
    // with the service's real address line.
    for (const QByteArray& page :
         {QByteArray("1.2.3"), service.page + "a second, long line", QByteArray(100'000, '1')}) {
        service.page = page;
        EXPECT_EQ(failureOf(), "Nu aveti internet!");
    }
    service.page = "127.0.0.2";
    EXPECT_EQ(failureOf(), "Serverul nu raspunde!");
    writeLocalSetting(office.session.folders, "CONST", "AdresaWebServer", "");
    EXPECT_EQ(failureOf(), noRemoteService);
}

TEST(RemoteAccount, TakesOnlyPlainAddresses)
{
    for (const char* good : {"abc@de.ro", "a.b-c_1@x.com"})
        EXPECT_TRUE(EmailValid(good)) << good;
    for (const char* bad : {"ab@de.ro", "abc@d.ro", "abc@de.info", "abc@de.co.uk", "abc@de.r.o", "abc@dero1",
                            "a+c@de.ro", "abş@de.ro"})
        EXPECT_FALSE(EmailValid(bad)) << bad;
}

} // namespace
} // namespace zumiro
