// The generated ads at work in a real browser engine: each support script
// together with its body and head sections, in the order the preview page and
// code insertion write them and in the order a user pastes them, and the
// demonstration pages built into the application folder.

#include "demopage.h"
#include "generator/bodysection.h"
#include "generator/designschema.h"
#include "generator/encoder.h"
#include "generator/headsection.h"
#include "generator/settingsfile.h"
#include "generator/signupform.h"
#include "pages/pagetext.h"

#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

const QString marker = QStringLiteral("Marker-7Q2");
const QString otherMarker = QStringLiteral("Other-5W1"); // the second box's
// Script expressions for the box that holds the marker, and whether it shows.
const QString box = QStringLiteral("zBox('%1')").arg(marker);
const QString boxShown = QStringLiteral("zShown(%1)").arg(box);
// The "Keep open" button of a box that closes itself.
const QString keepOpen = box + QStringLiteral(".querySelector('[data-countdown] button')");

// The web standing in for the site and every mailing-list service: the
// browser is sent here for any host, over TLS with this certificate, which it
// is told to take. A GET gets the site's page; a POST is recorded as "HOST
// TARGET BODY", the form-encoded body decoded, and answered with a short page.
class StandInService : public QObject
{
public:
    QByteArray page;
    QStringList posts;

    bool listen()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArrayLiteral(R"(-----BEGIN CERTIFICATE-----
MIIBljCCAT2gAwIBAgIUeOTLNjVPlPRswdSQdriXNbmvSm4wCgYIKoZIzj0EAwIw
IDEeMBwGA1UEAwwVWmVwaHJpbiB0ZXN0IHN0YW5kLWluMCAXDTI2MTIwNzE3MTA1
M1oYDzIxMjYxMTEzMTcxMDUzWjAgMR4wHAYDVQQDDBVaZXBocmluIHRlc3Qgc3Rh
bmQtaW4wWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATqsy4rhYEoDhExxVIQ0xDr
T8v0Jgoge+2MWmSZXZrKwLh+cQEcTVQde/m6wplu8uU7XO7gehYk9zs8syCmin5w
o1MwUTAdBgNVHQ4EFgQUrOA2qyhHi9HLPeRR0cWQ8D4gZngwHwYDVR0jBBgwFoAU
rOA2qyhHi9HLPeRR0cWQ8D4gZngwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQD
AgNHADBEAiAO9EybBvf5Sw3Tknr7SCS9OdIBsN86ur846ioCznrhCwIgHNiVaRRQ
2LQ/9eDlsaw017yi/rB0bcsnwc6pe5jKl24=
-----END CERTIFICATE-----)")));
        tls.setPrivateKey(QSslKey(QByteArrayLiteral(R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgm9kLV+Om5WYNhFuR
KA/Rq/6vVm4+wsVSbXp2rYZeDemhRANCAATqsy4rhYEoDhExxVIQ0xDrT8v0Jgog
e+2MWmSZXZrKwLh+cQEcTVQde/m6wplu8uU7XO7gehYk9zs8syCmin5w
-----END PRIVATE KEY-----)"),
                                  QSsl::Ec));
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        const auto read = [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            QByteArray host;
            qsizetype length = 0;
            for (const QByteArray &line : buffer->left(end).split('\n')) {
                const QByteArray name = line.left(line.indexOf(':')).toLower();
                if (name == "host")
                    host = line.mid(5).trimmed();
                if (name == "content-length")
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (buffer->size() < end + 4 + length)
                return;
            QByteArray answer = page;
            if (buffer->startsWith("POST ")) {
                const QByteArray body = buffer->mid(end + 4, length).replace('+', ' ');
                posts << QStringLiteral("%1 %2 %3")
                             .arg(QString::fromLatin1(host),
                                  QString::fromLatin1(buffer->split(' ').value(1)),
                                  QUrl::fromPercentEncoding(body));
                answer = "<p>Done</p>";
            }
            buffer->clear();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "Connection: close\r\nContent-Length: "
                          + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
            socket->disconnectFromHost();
        };
        connect(socket, &QIODevice::readyRead, socket, read);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        read();
    }

    QSslServer m_server;
};

// Records the page's script errors (uncaught exceptions included).
class ConsolePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int line, const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors.append(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message));
    }
};

enum class Order {
    Preview, // the preview page: body section, then head section
    Pasted, // a page of its own with the head section in its head, the body section in its body
    Inserted, // the block added at the end of a page of its own, as code insertion writes it
    AfterLoad, // Window AD's script run after the pasted page has loaded
};

QString supportDir()
{
    return qEnvironmentVariable("ZEPHRIN_SUPPORT_DIR");
}

// type's support script as the head section takes it, the box helpers in place.
QByteArray supportScript(AdType type)
{
    AdSettings s;
    s.type = type;
    return readSupportScripts(supportDir(), s).support;
}

AdSettings testSettings(AdType type)
{
    AdSettings s;
    s.type = type;
    s.height = QStringLiteral("180");
    s.width = QStringLiteral("280");
    s.horizontal = QStringLiteral("200");
    s.vertical = QStringLiteral("200");
    s.caption = type == AdType::ForceEmailer ? QStringLiteral("ads@tolvane.example")
                                             : QStringLiteral("My CAPTION");
    s.body = QStringLiteral("<b>") + marker + QStringLiteral("</b> sale today");
    s.colour = QStringLiteral("FFFFFF");
    return s;
}

// A page's own start-up code, which the ad must leave running.
const QString ownOnload = QStringLiteral("<body onload=\"document.title = 'own onload'\">");

QString bodyFor(const AdSettings &s)
{
    return encodedBodySection(s.type, rawBodySection(s));
}

QString pageFor(const AdSettings &s, Order order)
{
    const QString body = order == Order::AfterLoad ? QString() : bodyFor(s);
    const QString head = headSection(s, scriptLines(supportScript(s.type)));
    if (order == Order::Preview)
        return QStringLiteral("<body>") + body + QStringLiteral("</body><head>") + head
            + QStringLiteral("</head>\r\n");
    if (order == Order::Inserted) {
        const PreparedPage page = preparePage(QStringLiteral("<!DOCTYPE html>\n<html><head>"
                                                             "<title>Mine</title></head>\n")
                                                  .append(ownOnload)
                                                  .append(QStringLiteral("<p>Before the ad.</p>"
                                                                         "</body></html>\n"))
                                                  .toUtf8());
        return QString::fromUtf8(pageWithBlock(page, bodyFor(s), head));
    }
    // A page's own body onload wins over the one Force Emailer's body section
    // brings along, so that box must start without it.
    return QStringLiteral("<!DOCTYPE html>\n<html><head>") + head + QStringLiteral("</head>\n")
        + ownOnload + QStringLiteral("<p>Before the ad.</p>") + body
        + QStringLiteral("<p id='after'>After the ad.</p></body></html>\n");
}

QString pageFor(AdType type, Order order)
{
    return pageFor(testSettings(type), order);
}

// The script of a body section, run by a script element added to the page's
// body, or to its head (the block of a page that is already shown).
QString addScriptAfterLoad(const QString &element, const QString &parent = QStringLiteral("body"))
{
    const QString code = element.mid(8, element.size() - 8 - 9); // <script> ... </script>
    return QStringLiteral("(function () { var s = document.createElement('script'); s.text = %1[0];"
                          " document.%2.appendChild(s); return true; })()")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray {code}).toJson(QJsonDocument::Compact)),
             parent);
}

// A script expression: condition on the box's rectangle r.
QString onBoxRect(const QString &condition)
{
    return QStringLiteral("(function (r) { return %1; })(%2.getBoundingClientRect())")
        .arg(condition, box);
}

// Script helpers every check uses. The box is found from the text inside it,
// so the checks do not depend on how a script builds or names it.
const QString helpers = QStringLiteral(R"(
function zBox(text) {
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var n; (n = walker.nextNode());)
    if (n.data.indexOf(text) >= 0 && !/^(SCRIPT|STYLE)$/.test(n.parentNode.nodeName))
      return n.parentElement.closest('[role=dialog]');
  return null;
}
function zShown(el) {
  if (!el || !el.isConnected) return false;
  var cs = getComputedStyle(el), r = el.getBoundingClientRect();
  return cs.display !== 'none' && cs.visibility === 'visible' && Number(cs.opacity) > 0.5
      && r.width > 0 && r.height > 0 && r.bottom > 0 && r.right > 0
      && r.top < innerHeight && r.left < innerWidth;
}
// Entrance effects can pass through the box's place on their way (Jumpy AD
// wiggles around it), so a place is only judged once they are over.
function zSettled(el) {
  return el.getAnimations().every(function (a) { return a.playState === 'finished'; });
}
function zName(el) {
  var ids = el.getAttribute('aria-labelledby');
  if (ids) return ids.split(/\s+/).map(function (id) {
    var l = document.getElementById(id); return l ? l.textContent : ''; }).join(' ').trim();
  return (el.getAttribute('aria-label') || '').trim();
}
)");

// Records the boxes' events as they reach the document, in zEvents: "TYPE WHAT
// [HOW] KEY LANGUAGE", marked when one does not come from a box.
const QString eventRecorder = QStringLiteral(R"(
window.zEvents = [];
['show', 'close', 'submit'].forEach(function (what) {
  document.addEventListener('zephrin:' + what, function (e) {
    var d = e.detail;
    zEvents.push([d.type, what, d.how, String(d.key), String(d.language)].filter(Boolean).join(' ')
        + (e.target.hasAttribute('data-zephrin') ? '' : ' not from a box'));
  });
});
)");
const QString recordedEvents = QStringLiteral("zEvents.join('\\n')");

} // namespace

class AdsInBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void box_appearsAsNamedDialogWithBodyText_data();
    void box_appearsAsNamedDialogWithBodyText();
    void closeControl_hidesBox_data();
    void closeControl_hidesBox();
    void windowAd_minimisesMaximisesAndRestores();
    void windowAd_titleBarDragMovesWindow();
    void stickMeNote_leavesFollowingPageContentVisible();
    void timedBox_disappearsOnItsOwn_data();
    void timedBox_disappearsOnItsOwn();
    void timedBox_staysAsTheReaderAsks_data();
    void timedBox_staysAsTheReaderAsks();
    void demoPage_showsBoxWithoutErrors_data();
    void demoPage_showsBoxWithoutErrors();
    void reducedMotion_showsBoxInPlaceAtOnce_data();
    void reducedMotion_showsBoxInPlaceAtOnce();
    void hostPage_keepsItsOwnWaysBesideTheBox_data();
    void hostPage_keepsItsOwnWaysBesideTheBox();
    void printedPolicy_boxShowsAndClosesWithoutViolations_data();
    void printedPolicy_boxShowsAndClosesWithoutViolations();

    void displayRules_holdBoxBack_data();
    void displayRules_holdBoxBack();

    void boxTexts_showInThePresetsLanguage_data();
    void boxTexts_showInThePresetsLanguage();

    void signupForm_postsOnceAndThanksWithoutLeaving_data();
    void signupForm_postsOnceAndThanksWithoutLeaving();

    void severalBoxes_eachKeepsItsOwnRulesAndEvents_data();
    void severalBoxes_eachKeepsItsOwnRulesAndEvents();

    void look_readsAndFitsBesideThePagesOwnStyles_data();
    void look_readsAndFitsBesideThePagesOwnStyles();

private:
    void runAtDocumentStart(const QString &code);
    bool load(const QString &html);
    bool loadUrl(const QUrl &url);
    QVariant eval(const QString &script);
    bool check(const QString &expression) { return eval(expression).toBool(); }
    // A new page on a profile of its own, kept in memory: no storage of an earlier one.
    void useFreshProfile();
    // Has the next page loaded record each Content-Security-Policy violation
    // in zViolations, from the first moment of the document on.
    void recordViolations();

    QTemporaryDir m_dir;
    std::unique_ptr<QWebEngineProfile> m_profile; // outlives the pages made on it
    std::unique_ptr<QWebEngineView> m_view;
    std::unique_ptr<ConsolePage> m_page;
    StandInService m_service;
};

void AdsInBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QDir(supportDir()).filePath(QStringLiteral("popup1.js"))),
             "ZEPHRIN_SUPPORT_DIR must name the support folder");
    QVERIFY(m_dir.isValid());
    // Before the browser engine starts: every host it looks up is the stand-in service.
    QVERIFY2(QSslSocket::supportsSsl(), "the stand-in service needs TLS");
    QVERIFY(m_service.listen());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --ignore-certificate-errors"
                + " --host-resolver-rules=\"MAP * 127.0.0.1:" + QByteArray::number(m_service.port())
                + '"');
    m_view = std::make_unique<QWebEngineView>();
    m_view->show();
}

void AdsInBrowser::init()
{
    auto page = std::make_unique<ConsolePage>();
    m_view->setPage(page.get());
    m_page = std::move(page); // the view lets go of the old page first
    m_view->resize(800, 600);
}

void AdsInBrowser::cleanup()
{
    if (QTest::currentTestFailed() && m_page && !m_page->errors.isEmpty())
        qWarning() << "script errors:" << m_page->errors.mid(0, 5);
}

// Runs code first in every document the page loads from now on.
void AdsInBrowser::runAtDocumentStart(const QString &code)
{
    QWebEngineScript script;
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(code);
    m_page->scripts().insert(script);
}

void AdsInBrowser::useFreshProfile()
{
    auto profile = std::make_unique<QWebEngineProfile>();
    auto fresh = std::make_unique<ConsolePage>(profile.get());
    m_view->setPage(fresh.get());
    m_page = std::move(fresh);
    m_profile = std::move(profile);
}

void AdsInBrowser::recordViolations()
{
    runAtDocumentStart(QStringLiteral(
        "window.zViolations = []; document.addEventListener('securitypolicyviolation', "
        "function (e) { zViolations.push(e.effectiveDirective); });"));
}

bool AdsInBrowser::loadUrl(const QUrl &url)
{
    QSignalSpy finished(m_page.get(), &QWebEnginePage::loadFinished);
    m_page->load(url);
    if (!finished.wait(15000) || !finished.first().first().toBool())
        return false;
    m_page->runJavaScript(helpers);
    return true;
}

bool AdsInBrowser::load(const QString &html)
{
    static int n = 0;
    QFile file(m_dir.filePath(QStringLiteral("page%1.html").arg(++n)));
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0)
        return false;
    file.close();
    return loadUrl(QUrl::fromLocalFile(file.fileName()));
}

QVariant AdsInBrowser::eval(const QString &script)
{
    // The callback may come after a timeout, so it must not touch this frame.
    struct Result
    {
        bool done = false;
        QVariant value;
    };
    auto result = std::make_shared<Result>();
    const QString guarded
        = QStringLiteral("(function () { try { return (%1); } catch (e) { return null; } })()")
              .arg(script);
    m_page->runJavaScript(guarded, [result](const QVariant &v) {
        result->value = v;
        result->done = true;
    });
    QDeadlineTimer deadline(5000);
    while (!result->done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result->value;
}

// ---------------------------------------------------------------------------

void AdsInBrowser::box_appearsAsNamedDialogWithBodyText_data()
{
    QTest::addColumn<AdSettings>("settings");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("name"); // expected accessible name; empty: any
    QTest::addColumn<QString>("placement"); // script condition on the box's rectangle r
    QTest::addColumn<bool>("whiteBox"); // the box itself carries the background colour
    QTest::addColumn<QSize>("view");

    const QString centred
        = QStringLiteral("Math.abs(r.left + r.width / 2 - innerWidth / 2) <= 1 && "
                         "Math.abs(r.top + r.height / 2 - innerHeight / 2) <= 1");
    const QString at200
        = QStringLiteral("Math.abs(r.left - 200) <= 1 && Math.abs(r.top - 200) <= 1");
    const QString caption = QStringLiteral("My CAPTION");
    const QSize desktop(800, 600);
    for (Order order : {Order::Preview, Order::Pasted, Order::Inserted}) {
        const char *o = order == Order::Preview ? "preview order"
            : order == Order::Pasted            ? "pasted order"
                                                : "inserted order";
        QTest::addRow("StickME note, %s", o) << testSettings(AdType::StickMeNote) << order
                                             << QString() << centred << true << desktop;
        QTest::addRow("Window AD, %s", o)
            << testSettings(AdType::WindowAd) << order << caption << at200 << true << desktop;
        QTest::addRow("Jumpy AD, %s", o)
            << testSettings(AdType::JumpyAd) << order << QString() << at200 << true << desktop;
        QTest::addRow("Force Emailer, %s", o)
            << testSettings(AdType::ForceEmailer) << order << QString() << at200 << true << desktop;
        QTest::addRow("Timer AD, %s", o)
            << testSettings(AdType::TimerAd) << order << QString() << at200 << false << desktop;
    }
    QTest::newRow("Window AD, added after the page loaded")
        << testSettings(AdType::WindowAd) << Order::AfterLoad << caption << at200 << true
        << desktop;
    AdSettings noCaption = testSettings(AdType::WindowAd);
    noCaption.caption.clear();
    QTest::newRow("Window AD, no caption")
        << noCaption << Order::Preview << QStringLiteral("Announcement window") << at200 << true
        << desktop;
    AdSettings accents = testSettings(AdType::WindowAd);
    accents.caption = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac") + QChar(0) + QChar(0x1B);
    QTest::newRow("Window AD, non-ASCII and controls in caption")
        << accents << Order::Inserted << accents.caption << at200 << true << desktop;
    // A phone: the box is 280 wide at 200 from the left, yet stays inside.
    const QString inside
        = QStringLiteral("r.left >= 0 && r.right <= document.documentElement.clientWidth");
    for (AdType type : DemoPage::allTypes) {
        QTest::addRow("%s, narrow window", adTypeInfo(type).caption)
            << testSettings(type) << Order::Pasted << QString() << inside
            << (type != AdType::TimerAd) << QSize(360, 640);
    }
}

void AdsInBrowser::box_appearsAsNamedDialogWithBodyText()
{
    QFETCH(AdSettings, settings);
    QFETCH(Order, order);
    QFETCH(QString, name);
    QFETCH(QString, placement);
    QFETCH(bool, whiteBox);
    QFETCH(QSize, view);

    m_view->resize(view);
    QVERIFY(load(pageFor(settings, order)));
    if (order == Order::AfterLoad) {
        QCOMPARE(eval(QStringLiteral("document.readyState")).toString(),
                 QStringLiteral("complete"));
        QVERIFY(check(addScriptAfterLoad(bodyFor(settings))));
    }
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    // No motion lasts 5 s: the fade and the slide take 1 s, the fall and wiggle 1.6 s.
    QVERIFY(check(QStringLiteral("document.getAnimations().every(function (a) {"
                                 " return a.effect.getComputedTiming().endTime <= 5000; })")));
    // Entrance effects (1.6 s at most) end at the box's own place; the wait
    // allows for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(check(QStringLiteral("zSettled(%1)").arg(box)), 15000);
    QVERIFY(check(onBoxRect(placement)));
    const QString accessibleName = eval(QStringLiteral("zName(%1)").arg(box)).toString();
    if (name.isEmpty())
        QVERIFY(!accessibleName.isEmpty());
    else
        QCOMPARE(accessibleName, name);
    if (whiteBox) {
        QCOMPARE(eval(QStringLiteral("getComputedStyle(%1).backgroundColor").arg(box)).toString(),
                 QStringLiteral("rgb(255, 255, 255)"));
    }
    // The page's own load handler ran beside the ad's.
    if (order != Order::Preview)
        QCOMPARE(eval(QStringLiteral("document.title")).toString(), QStringLiteral("own onload"));
    QCOMPARE(m_page->errors, QStringList());
}

void AdsInBrowser::closeControl_hidesBox_data()
{
    QTest::addColumn<AdType>("type");
    QTest::addColumn<QString>("action");

    const QString esc = QStringLiteral(
        "document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}))");
    QTest::newRow("StickME note, Hide Box link")
        << AdType::StickMeNote << QStringLiteral("document.querySelector('#fadeinbox a').click()");
    QTest::newRow("StickME note, Esc") << AdType::StickMeNote << esc;
    QTest::newRow("Window AD, close button")
        << AdType::WindowAd
        << QStringLiteral("document.querySelector('button[aria-label=Close]').click()");
    QTest::newRow("Window AD, Esc") << AdType::WindowAd << esc;
    QTest::newRow("Jumpy AD, Close Box link")
        << AdType::JumpyAd << QStringLiteral("document.querySelector('#dropin a').click()");
    QTest::newRow("Jumpy AD, Esc") << AdType::JumpyAd << esc;
    QTest::newRow("Force Emailer, Esc") << AdType::ForceEmailer << esc;
    QTest::newRow("Timer AD, Esc") << AdType::TimerAd << esc;
}

void AdsInBrowser::closeControl_hidesBox()
{
    QFETCH(AdType, type);
    QFETCH(QString, action);

    runAtDocumentStart(eventRecorder);
    QVERIFY(load(pageFor(type, Order::Preview)));
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    eval(action);
    QTRY_VERIFY_WITH_TIMEOUT(!check(boxShown), 2000);
    // The links' href is '#': closing must not navigate or scroll the page.
    QCOMPARE(eval(QStringLiteral("location.hash")).toString(), QString());
    // Told once, however often the control is used; a box with neither
    // rules nor analytics has no storage key, nor language to tell.
    eval(action);
    const QString name = QLatin1String(adTypeInfo(type).name);
    const QString how = action.contains(QLatin1String("Escape")) ? QStringLiteral("esc")
        : action.contains(QLatin1String("button"))               ? QStringLiteral("button")
                                                                 : QStringLiteral("link");
    QCOMPARE(eval(recordedEvents).toString(),
             QStringLiteral("%1 show null null\n%1 close %2 null null").arg(name, how));
    QCOMPARE(m_page->errors, QStringList());
}

void AdsInBrowser::windowAd_minimisesMaximisesAndRestores()
{
    QVERIFY(load(pageFor(AdType::WindowAd, Order::Preview)));
    const QString text = QStringLiteral("zShown(%1.lastChild)").arg(box);
    const QString rect = onBoxRect(QStringLiteral("[r.left, r.top, r.width, r.height]"));
    const auto click = [this](const char *label) {
        eval(QStringLiteral("document.querySelector('button[aria-label=%1]').click()")
                 .arg(QLatin1String(label)));
    };
    QTRY_VERIFY_WITH_TIMEOUT(check(text), 15000);
    const QVariantList normal = eval(rect).toList();
    QCOMPARE(normal, (QVariantList {200, 200, 280, 180}));

    // A title button is named for what it does next.
    const QString labels = QStringLiteral(
        "Array.prototype.map.call(document.querySelectorAll('[role=dialog] button'),"
        " function (b) { return b.getAttribute('aria-label') + '/' + b.title; }).join(' ')");
    const QString normalLabels = QStringLiteral("Minimise/Minimise Maximise/Maximise Close/Close");
    QCOMPARE(eval(labels).toString(), normalLabels);

    click("Minimise");
    QVERIFY(!check(text));
    QVERIFY(eval(rect).toList().at(3).toDouble() < 60);
    QCOMPARE(eval(labels).toString(),
             QStringLiteral("Restore/Restore Maximise/Maximise Close/Close"));
    click("Restore");
    QVERIFY(check(text));
    QCOMPARE(eval(rect).toList(), normal);
    QCOMPARE(eval(labels).toString(), normalLabels);

    click("Maximise");
    QCOMPARE(
        eval(rect).toList(),
        eval(QStringLiteral("[0, 0, document.documentElement.clientWidth, innerHeight]")).toList());
    QCOMPARE(eval(labels).toString(),
             QStringLiteral("Minimise/Minimise Restore/Restore Close/Close"));
    click("Restore");
    QCOMPARE(eval(rect).toList(), normal);
    QCOMPARE(eval(labels).toString(), normalLabels);
    QCOMPARE(m_page->errors, QStringList());
}

void AdsInBrowser::windowAd_titleBarDragMovesWindow()
{
    QVERIFY(load(pageFor(AdType::WindowAd, Order::Preview)));
    const QString where = onBoxRect(QStringLiteral("[r.left, r.top]"));
    QTRY_VERIFY_WITH_TIMEOUT(eval(where).toList() == (QVariantList {200, 200}), 15000);

    // Real mouse input, through the widget that renders the page.
    QWidget *surface = m_view->focusProxy();
    QVERIFY(surface);
    const QPoint grip(215, 208); // on the caption, left of the buttons
    QTest::mousePress(surface, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 5; ++step) {
        QMouseEvent move(QEvent::MouseMove, grip + QPoint(10 * step, 6 * step),
                         surface->mapToGlobal(grip + QPoint(10 * step, 6 * step)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        QTest::qWait(20);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, {}, grip + QPoint(50, 30));
    QTRY_COMPARE_WITH_TIMEOUT(eval(where).toList(), (QVariantList {250, 230}), 3000);
    QCOMPARE(m_page->errors, QStringList());
}

void AdsInBrowser::stickMeNote_leavesFollowingPageContentVisible()
{
    // The note's mark-up leaves its divisions open; the page after it must
    // not end up inside the note.
    QVERIFY(load(pageFor(AdType::StickMeNote, Order::Pasted)));
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    QVERIFY(check(QStringLiteral("!document.getElementById('fadeinbox')"
                                 ".contains(document.getElementById('after'))")));
    eval(QStringLiteral("hidefadebox()"));
    QVERIFY(check(QStringLiteral("getComputedStyle(document.getElementById('after'))"
                                 ".visibility === 'visible'")));
}

void AdsInBrowser::timedBox_disappearsOnItsOwn_data()
{
    QTest::addColumn<AdType>("type");
    QTest::addColumn<int>("withinMs");
    QTest::newRow("Force Emailer, 5 s") << AdType::ForceEmailer << 7000;
    QTest::newRow("Timer AD, a few s") << AdType::TimerAd << 9000;
}

void AdsInBrowser::timedBox_disappearsOnItsOwn()
{
    QFETCH(AdType, type);
    QFETCH(int, withinMs);

    runAtDocumentStart(eventRecorder);
    QVERIFY(load(pageFor(type, Order::Preview)));
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!check(boxShown), withinMs);
    QVERIFY2(clock.elapsed() > 3000, "gone too soon to be read");
    QCOMPARE(eval(recordedEvents).toString(),
             QStringLiteral("%1 show null null\n%1 close countdown null null")
                 .arg(QLatin1String(adTypeInfo(type).name)));
    QCOMPARE(m_page->errors, QStringList());
}

// The reader's ways with a box that closes itself: the pointer inside pauses
// the countdown; focus, typing and "Keep open" (by click or keyboard) stop it
// for good. The time left is said to screen readers once, a second in, unless
// the reader stopped the count before.
void AdsInBrowser::timedBox_staysAsTheReaderAsks_data()
{
    QTest::addColumn<AdType>("type");
    QTest::addColumn<QString>("enter"); // script, or "keys:" and keys pressed for real
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("keptOpen"); // it stays once left alone; else it closes
    QTest::addColumn<int>("said"); // times the live region is written

    QTest::newRow("Timer AD, pointer inside pauses")
        << AdType::TimerAd
        << box + QStringLiteral(".dispatchEvent(new PointerEvent('pointerenter'))")
        << box + QStringLiteral(".dispatchEvent(new PointerEvent('pointerleave'))") << 8000 << false
        << 1;
    QTest::newRow("Force Emailer, focus on Subscribe")
        << AdType::ForceEmailer
        << QStringLiteral("document.querySelector('#msg input[type=submit]')"
                          ".dispatchEvent(new FocusEvent('focusin', {bubbles: true}))")
        << QStringLiteral("document.querySelector('#msg input[type=submit]')"
                          ".dispatchEvent(new FocusEvent('focusout', {bubbles: true}))")
        << 6500 << true << 0;
    QTest::newRow("Timer AD, typing")
        << AdType::TimerAd
        << keepOpen
            + QStringLiteral(
                ".dispatchEvent(new KeyboardEvent('keydown', {key: 'a', bubbles: true}))")
        << QString() << 7000 << true << 0;
    QTest::newRow("Timer AD, Keep open clicked")
        << AdType::TimerAd << keepOpen + QStringLiteral(".click()") << QString() << 7000 << true
        << 0;
    // Subscribe, the credit link, then Keep open.
    QTest::newRow("Force Emailer, Keep open by keyboard")
        << AdType::ForceEmailer << QStringLiteral("keys:Tab Tab Tab Space")
        << keepOpen + QStringLiteral(".blur()") << 6500 << true << 0;
}

void AdsInBrowser::timedBox_staysAsTheReaderAsks()
{
    QFETCH(AdType, type);
    QFETCH(QString, enter);
    QFETCH(QString, leave);
    QFETCH(int, holdMs);
    QFETCH(bool, keptOpen);
    QFETCH(int, said);

    QVERIFY(load(pageFor(type, Order::Preview)));
    m_view->activateWindow();
    m_view->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    // Every text the live region is given, as it is given.
    eval(QStringLiteral(
             "(function (b) { window.zSaid = []; new MutationObserver(function (records) {"
             " records.forEach(function (r) { var t = r.target.nodeType === 1 ? r.target"
             " : r.target.parentElement; var l = t && t.closest('[aria-live]');"
             " if (l) zSaid.push(l.textContent); }); })"
             ".observe(b, {subtree: true, childList: true, characterData: true}); })(%1)")
             .arg(box));
    if (enter.startsWith(QLatin1String("keys:"))) {
        // The page takes keys in its own time: the last key goes once the
        // ones before it have moved the focus onto Keep open.
        const QStringList keys = enter.mid(5).split(QLatin1Char(' '));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (i == keys.size() - 1)
                QTRY_VERIFY(check(keepOpen + QStringLiteral(" === document.activeElement")));
            QTest::keyClick(m_view->focusProxy(), QKeySequence::fromString(keys[i])[0].key());
        }
    } else {
        eval(enter);
    }
    QTest::qWait(holdMs); // longer than the box's whole showing time
    QVERIFY(check(boxShown));
    if (!leave.isEmpty()) {
        eval(leave);
        if (keptOpen)
            QTest::qWait(holdMs); // it would have closed by now
    }
    QTRY_COMPARE_WITH_TIMEOUT(check(boxShown), keptOpen, holdMs);
    QCOMPARE(
        eval(QStringLiteral("%1.querySelector('button').getAttribute('aria-pressed')").arg(box))
            .toString(),
        keptOpen ? QStringLiteral("true") : QStringLiteral("false"));
    const QStringList texts = eval(QStringLiteral("zSaid")).toStringList();
    QCOMPARE(texts.size(), said);
    for (const QString &text : texts)
        QVERIFY2(QRegularExpression(QStringLiteral("^Closes in [1-6] seconds\\.$"))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    QCOMPARE(m_page->errors, QStringList());
}

void AdsInBrowser::demoPage_showsBoxWithoutErrors_data()
{
    QTest::addColumn<AdSettings>("settings");
    for (AdType type : DemoPage::allTypes)
        QTest::newRow(adTypeInfo(type).demoPage) << DemoPage::sampleSettings(type);
    for (Look look : {Look::Classic, Look::Modern}) {
        const AdSettings signUp = DemoPage::sampleSettings(AdType::ForceEmailer, look, true);
        QTest::newRow(qPrintable(demoPageFor(signUp))) << signUp;
    }
}

void AdsInBrowser::demoPage_showsBoxWithoutErrors()
{
    QFETCH(AdSettings, settings);
    m_view->resize(545, 377); // the preview window's browser
    // The pages are built into the application folder with the program.
    const QUrl page = QUrl::fromLocalFile(
        QDir(QStringLiteral(ZEPHRIN_APP_DIR)).absoluteFilePath(demoPageFor(settings)));
    QVERIFY(loadUrl(page));
    // The sample text's first words, as the box shows them.
    const QString body = settings.body;
    const QString words = body.mid(3, body.indexOf(QLatin1Char('<'), 3) - 3);
    const QString quoted
        = QString::fromUtf8(QJsonDocument(QJsonArray {words}).toJson(QJsonDocument::Compact));
    const QString shown = QStringLiteral("zShown(zBox(%1[0]))").arg(quoted);
    QTRY_VERIFY_WITH_TIMEOUT(check(shown), 15000);
    QCOMPARE(m_page->errors, QStringList());

    // The test drive's sign-up thanks the reader, and "Show again" (a new
    // view of the page) shows the form again.
    if (signupForm(settings.caption)) {
        eval(QStringLiteral("document.querySelector('#msg input[type=email]').value = "
                            "'reader@tolvane.example', document.querySelector('#msg "
                            "[type=submit]').click()"));
        QTRY_VERIFY(check(QStringLiteral("zShown(document.querySelector('#msg [role=status] "
                                         "span'))")));
        QVERIFY(loadUrl(page));
        QTRY_VERIFY_WITH_TIMEOUT(check(shown), 15000);
        // Once the box has slid in whole.
        QTRY_VERIFY(check(QStringLiteral("zShown(document.querySelector('#msg form'))")));
    }

    // The snapshot made of it shows no word in any language: every letter and
    // digit left on the page, a button's label too, is drawn transparent.
    eval(DemoPage::wordlessScript);
    QVERIFY(check(QStringLiteral(
        "Array.prototype.every.call(document.body.querySelectorAll('*'), function (e) {"
        "  var own = e.tagName === 'INPUT' ? e.value : Array.prototype.map.call(e.childNodes,"
        "      function (n) { return n.nodeType === 3 ? n.nodeValue : ''; }).join('');"
        "  return e.closest('script, style') || !/[\\p{L}\\p{N}]/u.test(own)"
        "      || getComputedStyle(e).color === 'rgba(0, 0, 0, 0)';"
        "})")));
}

// Runs in a process of its own, started with the engine's reduced-motion switch.
void AdsInBrowser::reducedMotion_showsBoxInPlaceAtOnce_data()
{
    QTest::addColumn<AdType>("type");
    QTest::newRow("StickME note fades") << AdType::StickMeNote;
    QTest::newRow("Jumpy AD falls and wiggles") << AdType::JumpyAd;
    QTest::newRow("Force Emailer slides") << AdType::ForceEmailer;
}

void AdsInBrowser::reducedMotion_showsBoxInPlaceAtOnce()
{
    QFETCH(AdType, type);
    QVERIFY(load(pageFor(type, Order::Preview)));
    if (!check(QStringLiteral("matchMedia('(prefers-reduced-motion: reduce)').matches")))
        QSKIP("needs the browser's --force-prefers-reduced-motion switch");
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 2000);
    QVERIFY(check(QStringLiteral("document.getAnimations().length === 0")));
    QCOMPARE(eval(QStringLiteral("getComputedStyle(%1).opacity").arg(box)).toString(),
             QStringLiteral("1"));
    const QString position = onBoxRect(QStringLiteral("r.left + ',' + r.top"));
    const QString first = eval(position).toString();
    QTest::qWait(300);
    QCOMPARE(eval(position).toString(), first);
    QCOMPARE(m_page->errors, QStringList());
}

// Pages with ways of their own that a guest must leave alone. A page
// template holds %head% and %body% where the head and body sections of the
// box (and the second box, if any) are pasted. Steps run in order once the
// boxes show: "key:Escape" is a real key press, "inject" (or "inject:head")
// adds the body sections to the body (or head) after the page has loaded,
// "expect:" waits for a condition, and anything else is run as script. BOX and OTHER stand for the
// two boxes.
void AdsInBrowser::hostPage_keepsItsOwnWaysBesideTheBox_data()
{
    QTest::addColumn<AdType>("type");
    QTest::addColumn<AdType>("second");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("steps");

    const auto page = [](const QString &head, const QString &before, const QString &after,
                         const QString &html = QStringLiteral("<html>")) {
        return QStringLiteral("<!DOCTYPE html>\n") + html + QStringLiteral("<head>%head%") + head
            + QStringLiteral("</head>\n<body><p id=own>Own text.</p>") + before
            + QStringLiteral("%body%") + after + QStringLiteral("</body></html>\n");
    };
    const AdType none = AdType::None;
    const QString esc = QStringLiteral("key:Escape");

    QTest::newRow("own var s before, let i and const u after the block")
        << AdType::StickMeNote << none
        << page({}, QStringLiteral("<script>var s = 'analytics';</script>"),
                QStringLiteral("<script>let i = 1; const u = 2; var ownRan = s + i + u;</script>"))
        << QStringList {QStringLiteral("expect:window.ownRan === 'analytics12' && typeof md === "
                                       "'undefined'")};
    QTest::newRow("own window.onload")
        << AdType::ForceEmailer << none
        << page(QStringLiteral("<script>window.onload = function () { window.ownLoad = true; "
                               "};</script>"),
                {}, {})
        << QStringList {QStringLiteral("expect:window.ownLoad === true")};
    QTest::newRow("lang=fr, body attributes untouched")
        << AdType::ForceEmailer << none << page({}, {}, {}, QStringLiteral("<html lang=fr>"))
        << QStringList {QStringLiteral("expect:document.body.attributes.length === 0 && "
                                       "document.body.closest('[lang]').lang === 'fr'")};
    const QString ownIds = QStringLiteral(
        "<style>#msg, #dropin, #fadeinbox, #sponsorAdDiv { color: rgb(1, 2, 3) }</style>"
        "<div id=msg>Own msg</div><div id=dropin>Own dropin</div>"
        "<div id=fadeinbox>Own fadeinbox</div><div id=sponsorAdDiv>Own sponsorAdDiv</div>");
    const QString idsUntouched = QStringLiteral(
        "expect:['msg', 'dropin', 'fadeinbox', 'sponsorAdDiv'].every(function (id) {"
        " var e = document.getElementById(id), cs = getComputedStyle(e);"
        " return e.textContent === 'Own ' + id && !e.hasAttribute('role') && !e.style.cssText"
        " && cs.position === 'static' && cs.visibility === 'visible'"
        " && cs.color === 'rgb(1, 2, 3)'; })");
    for (AdType type :
         {AdType::StickMeNote, AdType::JumpyAd, AdType::ForceEmailer, AdType::TimerAd}) {
        QTest::addRow("own ids msg, dropin, fadeinbox, sponsorAdDiv; %s", adTypeInfo(type).caption)
            << type << none << page({}, ownIds, {}) << QStringList {idsUntouched};
    }
    QTest::newRow("own popUp function")
        << AdType::WindowAd << none
        << page({}, {},
                QStringLiteral("<script>function popUp(url) { return 'own ' + url; }</script>"))
        << QStringList {QStringLiteral("expect:popUp('x') === 'own x'")};
    QTest::newRow("pasted mid-page before a </div>")
        << AdType::StickMeNote << none
        << page({}, QStringLiteral("<div id=wrap>"), QStringLiteral("</div><p id=tail>Tail</p>"))
        << QStringList {QStringLiteral(
               "expect:BOX.parentNode.id === 'wrap' && document.getElementById('tail')"
               ".parentNode === document.body && zShown(document.getElementById('tail'))")};
    QTest::newRow("body section injected after load")
        << AdType::JumpyAd << none << page({}, {}, {}).remove(QStringLiteral("%body%"))
        << QStringList {QStringLiteral("inject"),
                        QStringLiteral("expect:zShown(BOX) && zSettled(BOX) && "
                                       "document.getElementById('own').textContent === 'Own "
                                       "text.' && document.title === 'Mine'")};
    QTest::newRow("body section injected into the head after load")
        << AdType::TimerAd << none << page({}, {}, {}).remove(QStringLiteral("%body%"))
        << QStringList {QStringLiteral("inject:head"), QStringLiteral("expect:zShown(BOX)")};
    QTest::newRow("own modal dialog takes Esc first")
        << AdType::StickMeNote << none
        << page({}, QStringLiteral("<dialog id=mine><button>OK</button></dialog>"), {})
        << QStringList {QStringLiteral("document.getElementById('mine').showModal()"), esc,
                        QStringLiteral("expect:!document.getElementById('mine').open && "
                                       "zShown(BOX)"),
                        esc, QStringLiteral("expect:!zShown(BOX)")};
    QTest::newRow("own Esc handler that prevents the default")
        << AdType::JumpyAd << none
        << page(QStringLiteral("<script>document.addEventListener('keydown', function (e) { if "
                               "(e.key === 'Escape') { e.preventDefault(); window.ownEsc = "
                               "true; } });</script>"),
                {}, {})
        << QStringList {esc, QStringLiteral("expect:window.ownEsc === true && zShown(BOX)")};
    QTest::newRow("two boxes, Esc closes the topmost only")
        << AdType::StickMeNote << AdType::JumpyAd << page({}, {}, {})
        << QStringList {esc, QStringLiteral("expect:zShown(BOX) && !zShown(OTHER)"), esc,
                        QStringLiteral("expect:!zShown(BOX) && !zShown(OTHER)")};
    for (AdType type : DemoPage::allTypes) {
        QTest::addRow("fixed header with z-index 10; %s", adTypeInfo(type).caption)
            << type << none
            << page({},
                    QStringLiteral("<div style='position:fixed; top:0; left:0; right:0; "
                                   "height:500px; z-index:10; background:#eee'>Menu</div>"),
                    {})
            << QStringList {QStringLiteral(
                   "expect:(function (r) { return BOX.contains(document.elementFromPoint("
                   "r.left + r.width / 2, r.top + r.height / 2)); "
                   "})(BOX.getBoundingClientRect())")};
    }
    // Focus goes from the page into the box; Esc closes it and puts focus back.
    const QString ownButton = QStringLiteral("<button id=mine>Mine</button>");
    const QString focusMine = QStringLiteral("document.getElementById('mine').focus()");
    const QString focusBack
        = QStringLiteral("expect:!zShown(BOX) && document.activeElement.id === 'mine'");
    for (AdType type : {AdType::WindowAd, AdType::ForceEmailer, AdType::TimerAd}) {
        QTest::addRow("Esc from inside the box gives focus back; %s", adTypeInfo(type).caption)
            << type << none << page({}, ownButton, {})
            << QStringList {focusMine,
                            QStringLiteral("BOX.querySelector('a[href], input, button').focus()"),
                            esc, focusBack};
    }
    QTest::newRow("Window AD title buttons at least 24 px")
        << AdType::WindowAd << none << page({}, {}, {})
        << QStringList {QStringLiteral(
               "expect:Array.prototype.every.call(BOX.querySelectorAll('button'), function (b) {"
               " var r = b.getBoundingClientRect(); return r.width >= 24 && r.height >= 24; })")};
}

void AdsInBrowser::hostPage_keepsItsOwnWaysBesideTheBox()
{
    QFETCH(AdType, type);
    QFETCH(AdType, second);
    QFETCH(QString, page);
    QFETCH(QStringList, steps);

    QList<AdSettings> boxes {testSettings(type)};
    if (second != AdType::None) {
        boxes.append(testSettings(second));
        boxes.last().body.replace(marker, otherMarker);
    }
    QString head, body;
    for (const AdSettings &s : boxes) {
        head += headSection(s, scriptLines(supportScript(s.type)));
        body += bodyFor(s);
    }
    const bool pasted = page.contains(QStringLiteral("%body%"));
    page.replace(QStringLiteral("%head%"), head)
        .replace(QStringLiteral("%body%"), body)
        .replace(QStringLiteral("<head>"), QStringLiteral("<head><title>Mine</title>"));
    QVERIFY(load(page));
    const QString other = QStringLiteral("zBox('%1')").arg(otherMarker);
    if (pasted) {
        for (const QString &b : QStringList {box, other}.mid(0, boxes.size())) {
            QTRY_VERIFY_WITH_TIMEOUT(check(QStringLiteral("zShown(%1)").arg(b)), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(check(QStringLiteral("zSettled(%1)").arg(b)), 15000);
        }
    }
    // Keys and focus events reach a page only while it has the focus.
    m_view->activateWindow();
    m_view->setFocus();
    QTRY_VERIFY(check(QStringLiteral("document.hasFocus()")));
    for (QString step : steps) {
        step.replace(QLatin1String("BOX"), box).replace(QLatin1String("OTHER"), other);
        if (step == QLatin1String("key:Escape")) {
            QTest::keyClick(m_view->focusProxy(), Qt::Key_Escape);
        } else if (step.startsWith(QLatin1String("inject"))) {
            QCOMPARE(eval(QStringLiteral("document.readyState")).toString(),
                     QStringLiteral("complete"));
            QVERIFY(check(addScriptAfterLoad(body,
                                             step.endsWith(QLatin1String(":head"))
                                                 ? QStringLiteral("head")
                                                 : QStringLiteral("body"))));
        } else if (step.startsWith(QLatin1String("expect:"))) {
            QTRY_VERIFY2_WITH_TIMEOUT(check(step.mid(7)), qPrintable(step), 5000);
        } else {
            eval(step);
        }
    }
    QCOMPARE(m_page->errors, QStringList());
}

// A page with the policy zephrin-cli --csp prints in a meta element, the head
// section in its head and the body section in its body, both as zephrin-cli
// prints them. Each close action (a script) runs on a fresh load once the box
// shows and must hide it; the checks (script conditions) must hold while it
// shows. A script of the page's own, not in the policy, must be blocked, and
// it alone reported.
void AdsInBrowser::printedPolicy_boxShowsAndClosesWithoutViolations_data()
{
    QTest::addColumn<AdSettings>("settings");
    QTest::addColumn<QStringList>("closers");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("unlisted");

    const QString esc = QStringLiteral(
        "document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}))");
    const auto click = [](const char *selector) {
        return QStringLiteral("document.querySelector('%1').click()").arg(QLatin1String(selector));
    };
    QTest::newRow("StickME note") << testSettings(AdType::StickMeNote)
                                  << QStringList {click("#fadeinbox a"), esc} << QStringList()
                                  << QString();
    QTest::newRow("Window AD") << testSettings(AdType::WindowAd)
                               << QStringList {click("button[aria-label=Close]"), esc}
                               << QStringList() << QString();
    QTest::newRow("Jumpy AD") << testSettings(AdType::JumpyAd)
                              << QStringList {click("#dropin a"), esc} << QStringList()
                              << QString();
    QTest::newRow("Force Emailer")
        << testSettings(AdType::ForceEmailer) << QStringList {esc} << QStringList() << QString();
    QTest::newRow("Timer AD") << testSettings(AdType::TimerAd) << QStringList {esc} << QStringList()
                              << QString();
    // The look's script gives the box the system's font on this page without one.
    AdSettings modern = testSettings(AdType::TimerAd);
    modern.look = Look::Modern;
    QTest::newRow("Timer AD, modern look")
        << modern << QStringList {esc}
        << QStringList {QStringLiteral("document.querySelector('#sponsorAdDiv').style.fontFamily"
                                       ".startsWith('system-ui')")}
        << QString();
    AdSettings counted = testSettings(AdType::JumpyAd);
    counted.analytics = Analytics::Plausible;
    QTest::newRow("Jumpy AD, site analytics")
        << counted << QStringList {click("#dropin a")} << QStringList() << QString();
    // The body HTML's own script and handler (a character reference in it) run too.
    const QString own = QStringLiteral("<script>window.zOwnScript = 1;</script><span id=zOwn "
                                       "onclick=\"window.zOwnClick = &quot;yes&quot;\">own</span>");
    const QString ownClicked
        = QStringLiteral("(document.getElementById('zOwn').click(), window.zOwnClick === 'yes')");
    AdSettings jumpy = testSettings(AdType::JumpyAd);
    jumpy.body += own;
    QTest::newRow("Jumpy AD, body HTML with a script and a handler")
        << jumpy << QStringList {esc}
        << QStringList {QStringLiteral("window.zOwnScript === 1"), ownClicked} << QString();
    AdSettings window = testSettings(AdType::WindowAd);
    window.body += own; // the window takes it as inner HTML: the script never runs
    QTest::newRow("Window AD, body HTML with a handler")
        << window << QStringList {esc} << QStringList {ownClicked} << QString();
    QTest::newRow("StickME note, a page script not in the policy")
        << testSettings(AdType::StickMeNote) << QStringList {esc}
        << QStringList {QStringLiteral("window.zUnlisted === undefined")}
        << QStringLiteral("<script>window.zUnlisted = 1;</script>");
}

void AdsInBrowser::printedPolicy_boxShowsAndClosesWithoutViolations()
{
    QFETCH(AdSettings, settings);
    QFETCH(QStringList, closers);
    QFETCH(QStringList, checks);
    QFETCH(QString, unlisted);

    QFile design(m_dir.filePath(QStringLiteral("design.json")));
    QVERIFY(design.open(QIODevice::WriteOnly) && design.write(designJson(settings)) > 0);
    design.close();
    const auto cli = [&](const char *section, QByteArray *err = nullptr) {
        QProcess p;
        p.start(QStringLiteral(ZEPHRIN_CLI),
                {QStringLiteral("generate"), QStringLiteral("--settings"), design.fileName(),
                 QStringLiteral("--section"), QLatin1String(section), QStringLiteral("--csp")});
        p.waitForFinished(30000);
        if (err)
            *err = p.readAllStandardError().trimmed();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QByteArray policy;
    const QString body = cli("body", &policy);
    const QString head = cli("head");
    QVERIFY2(policy.startsWith("script-src 'sha256-") && !policy.contains('\n'), policy);
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta "
                                        "http-equiv=Content-Security-Policy content=\"%1\">%2%3"
                                        "</head>\n<body><p>Before the ad.</p>%4<p>After.</p>"
                                        "</body></html>\n")
                             .arg(QString::fromLatin1(policy), unlisted, head, body);

    for (const QString &close : closers) {
        init();
        recordViolations();
        QVERIFY(load(page));
        QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
        for (const QString &condition : checks)
            QVERIFY2(check(condition), qPrintable(condition));
        eval(close);
        QTRY_VERIFY2_WITH_TIMEOUT(!check(boxShown), qPrintable(close), 2000);
        const QString violations = eval(QStringLiteral("zViolations.join('\\n')")).toString();
        if (unlisted.isEmpty()) {
            QCOMPARE(violations, QString());
            QCOMPARE(m_page->errors, QStringList());
        } else {
            QCOMPARE(violations, QStringLiteral("script-src-elem"));
        }
    }
}

// ---------------------------------------------------------------------------
// Display rules: each row's steps run on a fresh browser profile, so no row
// sees what another left in the browser's storage.

namespace {

// The rows' ad, with a rule or two given as command-line texts.
AdSettings withRules(AdType type, const QStringList &rules)
{
    AdSettings s = testSettings(type);
    for (const QString &rule : rules) {
        const QString key = rule.section(QLatin1Char('='), 0, 0);
        const QString text = rule.section(QLatin1Char('='), 1);
        for (const Setting &setting : designSettings()) {
            if (setting.group == SettingGroup::Rules && key == QLatin1String(setting.key)
                && !setting.value.read(text, s))
                qFatal("bad rule %s", qPrintable(rule));
        }
    }
    return s;
}

// Whether the box's text is in sight: in the page, displayed and visible,
// wherever the page is scrolled (a box that has not started is neither).
const QString seen
    = QStringLiteral(
          "(function (e) { return !!e && getComputedStyle(e).visibility === 'visible' &&"
          " e.getClientRects().length > 0 && getComputedStyle(zBox('%1') || e).opacity > 0.5; })"
          "((function () { var w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
          " for (var n; (n = w.nextNode());) if (n.data.indexOf('%1') >= 0 &&"
          " n.parentNode.nodeName !== 'SCRIPT') return n.parentElement; return null; })())")
          .arg(marker);

} // namespace

void AdsInBrowser::displayRules_holdBoxBack_data()
{
    QTest::addColumn<AdSettings>("settings");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<QString>("prelude"); // put first in the page's head
    // Steps: "hidden:MS" (still out of sight MS ms on), "shown" (in sight
    // soon, within the window), "still:MS" (in sight MS ms on), "next" (another page of the site in
    // the same tab), "fresh" (the page in a browser that never saw the site), "js:CODE" (run in the
    // page; KEY is the ad's storage key), "stored:SESSION/LOCAL" (what sessionStorage and
    // localStorage hold: "-" nothing at all, "key" the ad's key and nothing else).
    QTest::addColumn<QStringList>("steps");

    const QString scroll = QStringLiteral(
        "js:scrollTo(0, (document.documentElement.scrollHeight - innerHeight) * %1)");
    const QString pointerOut = QStringLiteral(
        "js:document.body.dispatchEvent(new MouseEvent('mouseout', {bubbles: true, clientY: %1}))");
    const QString storedDaysAgo
        = QStringLiteral("js:localStorage.setItem(KEY, Date.now() - %1 * 864e5)");
    const QString throwingStorage = QStringLiteral(
        "<script>['localStorage', 'sessionStorage'].forEach(function (name) {"
        " Object.defineProperty(window, name, {get: function () { throw new Error('blocked'); }});"
        " });</script>");
    const QDate today = QDate::currentDate();
    const auto day = [&](int fromToday) {
        return today.addDays(fromToday).toString(Qt::ISODate);
    };

    QTest::newRow("Timer AD, delay: not before, then started")
        << withRules(AdType::TimerAd, {"start=delay:4"}) << 800 << QString()
        << QStringList {"hidden:1500", "shown", "still:3000"}; // timed from its start
    QTest::newRow("Jumpy AD, scroll: at the depth, not before")
        << withRules(AdType::JumpyAd, {"start=scroll:50"}) << 800 << QString()
        << QStringList {"hidden:500", scroll.arg(0.4), "hidden:500", scroll.arg(0.6), "shown"};
    QTest::newRow("Window AD, pointer leaves the top of a scrolled page")
        << withRules(AdType::WindowAd, {"start=exit"}) << 800 << QString()
        << QStringList {scroll.arg(0.9), "hidden:500", pointerOut.arg(-1), "shown"};
    QTest::newRow("StickME note, pointer leaves through the top")
        << withRules(AdType::StickMeNote, {"start=exit"}) << 800 << QString()
        << QStringList {"hidden:500", pointerOut.arg(40), "hidden:300", pointerOut.arg(-1),
                        "shown"};
    QTest::newRow("Force Emailer, once per visit")
        << withRules(AdType::ForceEmailer, {"show-again=visit"}) << 800 << QString()
        << QStringList {"shown", "next", "hidden:1500", "fresh", "shown"};
    QTest::newRow("Window AD, every 7 days")
        << withRules(AdType::WindowAd, {"show-again=days:7"}) << 800 << QString()
        << QStringList {"shown",       storedDaysAgo.arg(6),    "next",
                        "hidden:1500", storedDaysAgo.arg(7.01), "next",
                        "shown"};
    QTest::newRow("StickME note, until yesterday")
        << withRules(AdType::StickMeNote, {"until=" + day(-1)}) << 800 << QString()
        << QStringList {"hidden:1500"};
    QTest::newRow("StickME note, from tomorrow")
        << withRules(AdType::StickMeNote, {"from=" + day(1)}) << 800 << QString()
        << QStringList {"hidden:1500"};
    QTest::newRow("StickME note, from today until today")
        << withRules(AdType::StickMeNote, {"from=" + day(0), "until=" + day(0)}) << 800 << QString()
        << QStringList {"shown"};
    QTest::newRow("Timer AD, wide only, 800 px") << withRules(AdType::TimerAd, {"screens=wide"})
                                                 << 800 << QString() << QStringList {"shown"};
    QTest::newRow("Timer AD, wide only, 600 px") << withRules(AdType::TimerAd, {"screens=wide"})
                                                 << 600 << QString() << QStringList {"hidden:1500"};
    QTest::newRow("Timer AD, narrow only, 600 px") << withRules(AdType::TimerAd, {"screens=narrow"})
                                                   << 600 << QString() << QStringList {"shown"};
    QTest::newRow("Jumpy AD, storage throws: shown on every view")
        << withRules(AdType::JumpyAd, {"show-again=visit", "until=" + day(9)}) << 800
        << throwingStorage << QStringList {"shown", "next", "shown"};
    // When the memory is written: on show (above), on the reader's close or
    // subscription, never, or with the consent of the site's consent tool.
    const auto consentTool = [](const char *script) {
        return QStringLiteral("<script>%1</script>").arg(QLatin1String(script));
    };
    const QString cookieConsent
        = consentTool("var granted = true; window.CookieConsent = {acceptedCategory: function (c) {"
                      " return granted && c === 'functionality'; }};");
    const QString klaro = consentTool(
        "var granted = true, watchers = [], manager = {confirmed: true, getConsent: function (s) {"
        " return granted && s === 'zephrin'; }, watch: function (w) { watchers.push(w); }};"
        " window.klaro = {getManager: function () { return manager; }};");
    const QString nowGranted = QStringLiteral("js:granted = true, ");
    QTest::newRow("on close: the session, on the close link")
        << withRules(AdType::JumpyAd, {"show-again=visit", "storage=on-close"}) << 800 << QString()
        << QStringList {"shown",        "stored:-/-", "js:dismissbox()",
                        "stored:key/-", "next",       "hidden:1500"};
    QTest::newRow("on close: nothing when the countdown closes it")
        << withRules(AdType::TimerAd, {"show-again=days:7", "storage=on-close"}) << 800 << QString()
        << QStringList {"shown", "hidden:8000", "stored:-/-"};
    QTest::newRow("on close: a subscription")
        << withRules(AdType::ForceEmailer, {"show-again=days:7", "storage=on-close"}) << 800
        << QString()
        << QStringList {"shown", "stored:-/-",
                        "js:document.querySelector('#msg form').dispatchEvent("
                        "new Event('submit', {bubbles: true, cancelable: true}))",
                        "stored:-/key"};
    QTest::newRow("none: nothing, and shown on every view")
        << withRules(AdType::StickMeNote, {"show-again=visit", "storage=none"}) << 800 << QString()
        << QStringList {"shown", "js:hidefadebox()", "stored:-/-", "next", "shown"};
    QTest::newRow("consent, none given: as none")
        << withRules(AdType::WindowAd, {"show-again=days:7", "storage=consent"}) << 800 << QString()
        << QStringList {"shown", "stored:-/-", "next", "shown"};
    QTest::newRow("consent through CookieConsent")
        << withRules(AdType::WindowAd, {"show-again=days:7", "storage=consent"}) << 800
        << cookieConsent << QStringList {"shown", "stored:-/key", "next", "hidden:1500"};
    QTest::newRow("consent through CookieConsent, another category only")
        << withRules(AdType::WindowAd, {"show-again=days:7", "storage=consent"}) << 800
        << QString(cookieConsent)
               .replace(QLatin1String("'functionality'"), QLatin1String("'analytics'"))
        << QStringList {"shown", "stored:-/-"};
    QTest::newRow("consent through CookieConsent, given after the show")
        << withRules(AdType::WindowAd, {"show-again=visit", "storage=consent"}) << 800
        << QString(cookieConsent)
               .replace(QLatin1String("granted = true"), QLatin1String("granted = false"))
        << QStringList {"shown", "stored:-/-",
                        nowGranted + "dispatchEvent(new CustomEvent('cc:onConsent'))",
                        "stored:key/-"};
    QTest::newRow("consent through Klaro")
        << withRules(AdType::TimerAd, {"show-again=days:7", "storage=consent"}) << 800 << klaro
        << QStringList {"shown", "stored:-/key"};
    QTest::newRow("consent through Klaro, given after the show")
        << withRules(AdType::TimerAd, {"show-again=days:7", "storage=consent"}) << 800
        << QString(klaro).replace(QLatin1String("granted = true"), QLatin1String("granted = false"))
        << QStringList {"shown", "stored:-/-",
                        nowGranted
                            + "watchers.forEach(function (w) {"
                              " w.update(manager, 'saveConsents', {}); })",
                        "stored:-/key"};
    QTest::newRow("consent through the page's own event")
        << withRules(AdType::StickMeNote, {"show-again=days:7", "storage=consent"}) << 800
        << QString()
        << QStringList {"shown", "stored:-/-",
                        "js:dispatchEvent(new CustomEvent('zephrin:consent',"
                        " {detail: {granted: true}}))",
                        "stored:-/key"};
    QTest::newRow("StickME note, delay under a strict policy")
        << withRules(AdType::StickMeNote, {"start=delay:1", "screens=wide"}) << 800
        << QStringLiteral("CSP") << QStringList {"shown"};
}

void AdsInBrowser::displayRules_holdBoxBack()
{
    QFETCH(AdSettings, settings);
    QFETCH(int, viewWidth);
    QFETCH(QString, prelude);
    QFETCH(QStringList, steps);

    const SupportScripts scripts = readSupportScripts(supportDir(), settings);
    QVERIFY2(scripts.ok(), qPrintable(scripts.error));
    const GeneratedCode code = generateCode(settings, scripts.support, scripts.rules);
    QVERIFY(code.head.contains(QStringLiteral("zephrinRules")));
    if (prelude == QLatin1String("CSP")) {
        // Only what zephrin-cli generate --csp allows may run.
        prelude = QStringLiteral("<meta http-equiv='Content-Security-Policy' content=\"%1\">")
                      .arg(scriptSrcPolicy(settings, code));
    }
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head>") + prelude + code.head
        + QStringLiteral("</head>\n<body><p>Before the ad.</p>") + code.body
        + QStringLiteral("<div style='height:3000px'></div></body></html>\n");
    const QString key = rulesStorageKey(settings.type, settings.body);

    QStringList errors;
    const auto open = [&](bool freshProfile) {
        errors += m_page->errors;
        if (freshProfile)
            useFreshProfile();
        m_view->resize(viewWidth, 600);
        return load(page);
    };
    QVERIFY(open(true));
    for (const QString &step : steps) {
        if (step == QLatin1String("shown")) {
            QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
        } else if (step.startsWith(QLatin1String("hidden:"))
                   || step.startsWith(QLatin1String("still:"))) {
            QTest::qWait(step.section(QLatin1Char(':'), 1).toInt());
            QVERIFY2(check(seen) == step.startsWith(QLatin1String("still:")), qPrintable(step));
        } else if (step.startsWith(QLatin1String("stored:"))) {
            QVariantList expected;
            for (const QString &held : step.mid(7).split(QLatin1Char('/')))
                expected << QVariant(held == QLatin1String("key") ? QVariantList {key}
                                                                  : QVariantList());
            QCOMPARE(
                eval(QStringLiteral("[Object.keys(sessionStorage), Object.keys(localStorage)]"))
                    .toList(),
                expected);
        } else if (step == QLatin1String("next") || step == QLatin1String("fresh")) {
            QVERIFY(open(step == QLatin1String("fresh")));
        } else {
            QString script = step.mid(3);
            eval(script.replace(QLatin1String("KEY"), QLatin1Char('\'') + key + QLatin1Char('\'')));
        }
    }
    errors += m_page->errors;
    QCOMPARE(errors, QStringList());
}

// --- The box's texts in each language preset --------------------------------

void AdsInBrowser::boxTexts_showInThePresetsLanguage_data()
{
    QTest::addColumn<AdSettings>("settings");
    QTest::addColumn<QString>("shown"); // script on the box b: its texts as a list
    QTest::addColumn<QStringList>("expected");

    // The box's accessible name, then the texts it shows; Window AD's buttons
    // by name, the first again once it has minimised the window.
    const QString closeLink = QStringLiteral("[zName(b), b.querySelector('a').textContent]");
    const QString buttons = QStringLiteral(
        "(function (n) { var a = [zName(b)].concat(n()); b.querySelector('button').click();"
        " return a.concat(n()[0]); })(function () { return [].map.call("
        "b.querySelectorAll('button'), function (x) { return x.getAttribute('aria-label'); }); })");
    const std::pair<AdType, std::pair<QString, QList<BoxText>>> types[] = {
        {AdType::StickMeNote, {closeLink, {BoxText::NoteName, BoxText::NoteClose}}},
        {AdType::JumpyAd, {closeLink, {BoxText::JumpyName, BoxText::JumpyClose}}},
        {AdType::TimerAd,
         {QStringLiteral("[zName(b), b.querySelector('p').firstChild.data]"),
          {BoxText::TimerName, BoxText::Notice}}},
        {AdType::ForceEmailer,
         {QStringLiteral("[zName(b), b.querySelector('input[type=submit]').value]"),
          {BoxText::EmailerName, BoxText::Button}}},
        {AdType::WindowAd,
         {buttons,
          {BoxText::WindowName, BoxText::Minimise, BoxText::Maximise, BoxText::Close,
           BoxText::Restore}}},
    };
    for (const BoxLanguage &language : boxLanguages) {
        for (const auto &[type, check] : types) {
            AdSettings s = testSettings(type);
            s.texts.language = QString::fromLatin1(language.code);
            if (type == AdType::WindowAd)
                s.caption.clear(); // the window then has a name of its own
            QStringList expected;
            for (BoxText which : check.second)
                expected << s.texts.text(which);
            QTest::addRow("%s, %s", adTypeInfo(type).caption, language.code)
                << s << check.first << expected;
        }
    }
}

void AdsInBrowser::boxTexts_showInThePresetsLanguage()
{
    QFETCH(AdSettings, settings);
    QFETCH(QString, shown);
    QFETCH(QStringList, expected);

    QVERIFY(load(pageFor(settings, Order::Pasted)));
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    QCOMPARE(
        eval(QStringLiteral("(function (b) { return %1; })(%2)").arg(shown, box)).toStringList(),
        expected);
    QCOMPARE(m_page->errors, QStringList());
}

// --- Force Emailer's sign-up form, posted to a stand-in service ------------

void AdsInBrowser::signupForm_postsOnceAndThanksWithoutLeaving_data()
{
    QTest::addColumn<QString>("address"); // the caption: where the form posts
    QTest::addColumn<QString>("field"); // the design's address field name
    // What reaches the service: "HOST TARGET FIELDS"; empty: a bot fills the
    // off-screen field in, and nothing may.
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("close"); // closes the thank-you; empty: it goes by itself
    QTest::addColumn<QString>("storage"); // the design's storage rule; empty: the default

    const QString esc = QStringLiteral(
        "document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}))");
    const QString closeControl
        = QStringLiteral("document.querySelector('#msg [data-close]').click()");
    const QString mailchimp
        = QStringLiteral("https://us21.list-manage.com/subscribe/post?u=5a1b&id=9c2d");
    QTest::newRow("Mailchimp") << mailchimp << QString()
                               << "us21.list-manage.com /subscribe/post?u=5a1b&id=9c2d "
                                  "EMAIL=reader@tolvane.example&b_5a1b_9c2d=&website="
                               << QString() << QString();
    QTest::newRow("Buttondown, Esc")
        << "https://buttondown.com/api/emails/embed-subscribe/tolvane" << QString()
        << "buttondown.com /api/emails/embed-subscribe/tolvane "
           "email=reader@tolvane.example&embed=1&website="
        << esc << QString();
    QTest::newRow("Kit, close control")
        << "https://app.kit.com/forms/1234567/subscriptions" << QString()
        << "app.kit.com /forms/1234567/subscriptions email_address=reader@tolvane.example&website="
        << closeControl << QString();
    QTest::newRow("MailerLite")
        << "https://assets.mailerlite.com/jsonp/123456/forms/98765/subscribe" << QString()
        << "assets.mailerlite.com /jsonp/123456/forms/98765/subscribe "
           "fields[email]=reader@tolvane.example&ml-submit=1&website="
        << QString() << QString();
    // The reader's sign-up is remembered only as the storage rule says.
    QTest::newRow("MailerLite, stored never: shown again")
        << "https://assets.mailerlite.com/jsonp/123456/forms/98765/subscribe" << QString()
        << "assets.mailerlite.com /jsonp/123456/forms/98765/subscribe "
           "fields[email]=reader@tolvane.example&ml-submit=1&website="
        << QString() << QStringLiteral("none");
    QTest::newRow("Kit, stored on the subscription")
        << "https://app.kit.com/forms/1234567/subscriptions" << QString()
        << "app.kit.com /forms/1234567/subscriptions email_address=reader@tolvane.example&website="
        << esc << QStringLiteral("on-close");
    QTest::newRow("another service, its own field name")
        << "https://lists.tolvane.example:8443/join?list=7&x=1" << QStringLiteral("addr")
        << "lists.tolvane.example:8443 /join?list=7&x=1 addr=reader@tolvane.example&website=" << esc
        << QString();
    QTest::newRow("a bot fills the off-screen field: nothing sent")
        << mailchimp << QString() << QString() << esc << QString();
}

void AdsInBrowser::signupForm_postsOnceAndThanksWithoutLeaving()
{
    QFETCH(QString, address);
    QFETCH(QString, field);
    QFETCH(QString, received);
    QFETCH(QString, close);
    QFETCH(QString, storage);

    AdSettings settings = testSettings(AdType::ForceEmailer);
    settings.caption = address;
    settings.formField = field;
    QVERIFY(signupForm(address));
    if (!storage.isEmpty())
        QVERIFY(designSetting(SettingGroup::Rules, "storage").value.read(storage, settings));
    const SupportScripts scripts = readSupportScripts(supportDir(), settings);
    const GeneratedCode code = generateCode(settings, scripts.support, scripts.rules);
    // Under the policy zephrin-cli --csp prints for it.
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta "
                                        "http-equiv=Content-Security-Policy content=\"%1\">%2"
                                        "</head>\n<body><p>Before the ad.</p>%3</body></html>\n")
                             .arg(scriptSrcPolicy(settings, code), code.head, code.body);
    const QString violations = QStringLiteral("zViolations.join(' ')");
    // The site's page, served like the service, so the form posts from an https: page.
    m_service.page = page.toUtf8();
    const QUrl site(QStringLiteral("https://www.tolvane.example/news.html"));
    useFreshProfile();
    recordViolations();
    runAtDocumentStart(
        QStringLiteral("window.zSubmits = 0; document.addEventListener('zephrin:submit', function "
                       "() { zSubmits++; });"));
    QVERIFY(loadUrl(site));
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    eval(QStringLiteral("window.zStays = true"));

    if (received.isEmpty())
        eval(QStringLiteral("document.querySelector('#msg input[name=%1]').value = 'x'")
                 .arg(QLatin1String(boxTrapField)));
    m_service.posts.clear();

    // The reader types an address and presses Enter.
    m_view->activateWindow();
    m_view->setFocus();
    QTRY_VERIFY(check(QStringLiteral("document.hasFocus()")));
    eval(QStringLiteral("document.querySelector('#msg input[type=email]').focus()"));
    QTest::keyClicks(m_view->focusProxy(), QStringLiteral("reader@tolvane.example"));
    QTest::keyClick(m_view->focusProxy(), Qt::Key_Return);
    const QString thanks
        = QStringLiteral("(function (s) { return s.getClientRects().length > 0 && s.textContent; })"
                         "(document.querySelector('#msg [role=status] span'))");
    if (received.isEmpty()) {
        QTest::qWait(1500);
        QCOMPARE(m_service.posts, QStringList());
        QCOMPARE(eval(thanks).toBool(), false);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!m_service.posts.isEmpty(), 10000);
        QCOMPARE(m_service.posts, QStringList {received});
        QTRY_COMPARE(eval(thanks).toString(), settings.texts.text(BoxText::Thanks));
        QVERIFY(check(QStringLiteral("window.zStays === true && location.href === '%1'")
                          .arg(site.toString())));
    }
    QVERIFY(check(boxShown));
    QElapsedTimer clock;
    clock.start();
    if (!close.isEmpty())
        eval(close);
    QTRY_VERIFY_WITH_TIMEOUT(!check(boxShown), close.isEmpty() ? 8000 : 2000);
    if (close.isEmpty())
        QVERIFY2(clock.elapsed() > 2000, "thanks gone too soon to be read");
    QCOMPARE(m_service.posts.size(), received.isEmpty() ? 0 : 1);
    QCOMPARE(eval(QStringLiteral("zSubmits")).toInt(), received.isEmpty() ? 0 : 1);
    QCOMPARE(eval(violations).toString(), QString());
    QCOMPARE(m_page->errors, QStringList());

    // The browser keeps the sign-up alone, unless it may not be stored.
    QCOMPARE(eval(QStringLiteral("localStorage.length + sessionStorage.length")).toInt(),
             received.isEmpty() || storage == QLatin1String("none") ? 0 : 1);
    // The next page view shows the box again only to a reader who did not
    // sign up, or whose sign-up may not be stored.
    QVERIFY(loadUrl(site));
    if (received.isEmpty() || storage == QLatin1String("none")) {
        QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    } else {
        QTest::qWait(1500);
        QVERIFY(!check(boxShown));
    }
    QCOMPARE(eval(violations).toString(), QString());
    QCOMPARE(m_page->errors, QStringList());
}

// --- The looks ----------------------------------------------------------------

namespace {

// The lowest contrast of any text the element el shows against the
// background behind it, with that text, and the luminance of the background
// behind the body text (the marker): [ratio, text, luminance].
const QString lowestContrast = QStringLiteral(R"((function (el) {
  function rgba(c) { return c.match(/[\d.]+/g).map(Number).concat([1]).slice(0, 4); }
  function lum(c) {
    return [0, 1, 2].map(function (i) { var v = c[i] / 255;
      return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); })
      .reduce(function (s, v, i) { return s + v * [0.2126, 0.7152, 0.0722][i]; }, 0);
  }
  function behind(e) {
    for (; e; e = e.parentElement) { var b = rgba(getComputedStyle(e).backgroundColor); if (b[3] > 0) return b; }
    return [255, 255, 255, 1];
  }
  // Each text with the element that colours it and where it is drawn: the
  // text nodes, and the labels of input buttons.
  var texts = [], w = document.createTreeWalker(el, NodeFilter.SHOW_TEXT), low = [21, ''], body = 1;
  for (var n; (n = w.nextNode());) {
    var r = document.createRange();
    r.selectNodeContents(n);
    texts.push([n.parentElement, n.data, r.getBoundingClientRect()]);
  }
  [].forEach.call(el.querySelectorAll('input[type=submit], input[type=button]'), function (i) {
    texts.push([i, i.value, i.getBoundingClientRect()]);
  });
  texts.forEach(function (t) {
    var e = t[0], cs = getComputedStyle(e), c = rgba(cs.color);
    if (!t[1].trim() || c[3] === 0 || cs.visibility !== 'visible' || t[2].width < 1 || t[2].height < 1) return;
    var a = lum(c), b = lum(behind(e)), ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    if (ratio <= low[0]) low = [ratio, t[1].trim()];
    if (t[1].indexOf('%1') >= 0) body = b;
  });
  return low.concat([body]);
}))")
                                   .arg(marker);

// Computed styles of the page's own elements, which no box may change.
const QString ownStyles = QStringLiteral(R"(['button', 'a', 'p', 'table', 'td'].map(function (tag) {
  var cs = getComputedStyle(document.getElementById('own-' + tag));
  return tag + ': ' + ['color', 'background-color', 'font-family', 'font-size', 'font-weight',
    'line-height', 'padding', 'margin', 'border', 'border-radius', 'border-spacing', 'box-shadow',
    'text-decoration', 'text-align', 'visibility', 'display', 'position']
    .map(function (p) { return cs.getPropertyValue(p); }).join(', ');
}).join('\n'))");

} // namespace

// Each type in each look on a phone-sized page with styles of its own for
// button, a, p and table, in the colour scheme the browser was started with
// (light; the dark run is the same test with the engine's dark switch).
void AdsInBrowser::look_readsAndFitsBesideThePagesOwnStyles_data()
{
    QTest::addColumn<AdSettings>("settings");
    // The page's font-family; empty: none, nor a doctype, as on the preview page.
    QTest::addColumn<QString>("pageFont");
    QTest::addColumn<QString>("closer"); // selector of the close control; empty: none

    const bool dark = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                          .contains(QLatin1String("--force-dark-mode"));
    const char *scheme = dark ? "dark" : "light";
    const QString serif = QStringLiteral("Georgia, serif");
    const std::pair<AdType, QString> types[] = {
        {AdType::StickMeNote, QStringLiteral("#fadeinbox a")},
        {AdType::WindowAd, QStringLiteral("button[aria-label=Close]")},
        {AdType::JumpyAd, QStringLiteral("#dropin a")},
        {AdType::ForceEmailer, QString()},
        {AdType::TimerAd, QString()},
    };
    for (const auto &[type, closer] : types) {
        AdSettings s = testSettings(type);
        const char *name = adTypeInfo(type).caption;
        QTest::addRow("%s, classic, %s", name, scheme) << s << serif << QString();
        s.look = Look::Modern;
        QTest::addRow("%s, modern, %s", name, scheme) << s << serif << closer;
        // Colours on either side of where white text starts to read better.
        s.colour = QStringLiteral("777777");
        QTest::addRow("%s, modern, grey, bare page, %s", name, scheme) << s << QString() << closer;
        s.colour = QStringLiteral("2E6DA4");
        QTest::addRow("%s, modern, blue, %s", name, scheme) << s << serif << closer;
    }
    AdSettings signup = testSettings(AdType::ForceEmailer);
    signup.look = Look::Modern;
    signup.caption = QStringLiteral("https://buttondown.com/api/emails/embed-subscribe/zephrin");
    signup.colour = QStringLiteral("2E6DA4");
    QTest::addRow("Force Emailer, modern, blue, sign-up form, %s", scheme)
        << signup << serif << QStringLiteral("#msg [data-close]");
}

void AdsInBrowser::look_readsAndFitsBesideThePagesOwnStyles()
{
    QFETCH(AdSettings, settings);
    QFETCH(QString, pageFont);
    QFETCH(QString, closer);
    const bool dark = QByteArray(QTest::currentDataTag()).endsWith("dark");

    const QString page
        = QStringLiteral(
              "%1<html><head><style>body{%2color:#333}"
              "button{background:#c33;color:#fff;border:3px solid #900;border-radius:2px;"
              "padding:5px 9px;font:inherit}a{color:#060;text-decoration:none}"
              "p{margin:10px 0;color:#444}table{border:2px solid #999;border-spacing:3px}"
              "td{padding:4px;background:#eee}</style>%3</head>\n<body>"
              "<p id=own-p>Own text, <a id=own-a href='#x'>own link</a>.</p>"
              "<button id=own-button>Own button</button>"
              "<table id=own-table><tr><td id=own-td>Own cell</td></tr></table>%4"
              "<p>After the ad.</p></body></html>\n")
              .arg(pageFont.isEmpty() ? QString() : QStringLiteral("<!DOCTYPE html>\n"),
                   pageFont.isEmpty() ? QString()
                                      : QStringLiteral("font-family:%1;").arg(pageFont));
    m_view->resize(320, 640);
    QVERIFY(load(page.arg(QString(), QString())));
    const QString own = eval(ownStyles).toString();
    QVERIFY(!own.isEmpty());

    QVERIFY(load(page.arg(headSection(settings, scriptLines(supportScript(settings.type))),
                          bodyFor(settings))));
    QCOMPARE(check(QStringLiteral("matchMedia('(prefers-color-scheme: dark)').matches")), dark);
    QTRY_VERIFY_WITH_TIMEOUT(check(boxShown), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(check(QStringLiteral("zSettled(%1)").arg(box)), 15000);

    const QVariantList low
        = eval(lowestContrast + QLatin1Char('(') + box + QLatin1Char(')')).toList();
    QVERIFY2(
        low.value(0).toDouble() >= 4.5,
        qPrintable(low.value(1).toString() + QStringLiteral(" at ") + low.value(0).toString()));
    // A modern box left white turns dark with the reader's system.
    if (settings.look == Look::Modern && settings.colour == QLatin1String("FFFFFF"))
        QCOMPARE(low.value(2).toDouble() < 0.1, dark);
    QVERIFY(check(onBoxRect(
        QStringLiteral("r.left >= 0 && r.right <= document.documentElement.clientWidth"))));
    QCOMPARE(eval(ownStyles).toString(), own);
    const QString font
        = eval(QStringLiteral("getComputedStyle(%1).fontFamily").arg(box)).toString();
    if (settings.look == Look::Modern && pageFont.isEmpty())
        QVERIFY2(font.startsWith(QLatin1String("system-ui")), qPrintable(font));
    else
        QCOMPARE(font,
                 pageFont.isEmpty()
                     ? eval(QStringLiteral("getComputedStyle(document.body).fontFamily")).toString()
                     : pageFont);
    if (!closer.isEmpty()) {
        QVERIFY(check(QStringLiteral("(function (r) { return r.width >= 24 && r.height >= 24; })"
                                     "(document.querySelector('%1').getBoundingClientRect())")
                          .arg(closer)));
    }
    QCOMPARE(m_page->errors, QStringList());
}

// --- Several boxes on one page, and the events they tell ---------------------

namespace {

// A row's box N: "TYPE [KEY=VALUE …]", KEY a setting's key in settings files
// (a display rule, "analytics", "language"); its body text holds "Box-N".
AdSettings boxFromText(const QString &text, int n)
{
    const QStringList words = text.split(QLatin1Char(' '));
    AdSettings s;
    designSetting(SettingGroup::Top, "type").value.read(words.first(), s);
    s = testSettings(s.type);
    s.body = QStringLiteral("<b>Box-%1</b> sale today").arg(n);
    for (const QString &word : words.mid(1)) {
        for (const Setting &setting : designSettings()) {
            if (word.section(QLatin1Char('='), 0, 0) == QLatin1String(setting.key)
                && !setting.value.read(word.section(QLatin1Char('='), 1), s))
                qFatal("bad setting %s", qPrintable(word));
        }
    }
    return s;
}

// The site's analytics as stand-ins that record each call in zCalls: "WHO
// NAME TYPE [HOW] KEY LANGUAGE" (Matomo's: "matomo trackEvent CATEGORY
// NAME KEY"); "throwing" ones that throw instead.
QString analyticsStandIns(bool throwing)
{
    return QStringLiteral(R"(<script>
window.zCalls = [];
function zCall(who, name, d) {
  if (%1) throw new Error(who + ' is down');
  zCalls.push([who, name, d.type, d.how, d.key, d.language].filter(Boolean).join(' '));
}
window.dataLayer = [];
dataLayer.push = function (o) { zCall('dataLayer', o.event, o.zephrin); };
window.plausible = function (name, o) { zCall('plausible', name, o.props); };
window._paq = { push: function (a) { zCall('matomo', a.slice(0, 3).join(' '), { key: a[3] }); } };
window.umami = { track: function (name, d) { zCall('umami', name, d); } };
</script>)")
        .arg(throwing ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace

// Pages with two or three boxes of different types, with and without display
// rules and analytics, their sections in the order the row lists them or the
// other way round. Steps: "shown:N" (box N in sight soon), "hidden:N" (box N
// out of sight now), "wait:MS", "add:N" (box N's sections added after the
// page has loaded, as a tag manager would), "key:Escape", "next" (the page
// again in the same tab), "js:CODE" (Bn is box n), "expect:CONDITION" (soon
// true), "events:A|B…" (the events the document heard, in any order),
// "calls:A|B…" (the stand-ins' calls, in any order); KEYn is box n's storage key.
void AdsInBrowser::severalBoxes_eachKeepsItsOwnRulesAndEvents_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("prelude"); // the page's own, first in its head
    QTest::addColumn<QStringList>("steps");

    const QString submit
        = QStringLiteral("js:document.querySelector('#msg input[type=submit]').click()");
    const QString holdCountdown
        = QStringLiteral("js:B1.dispatchEvent(new PointerEvent('pointerenter'))");
    // The test stays on its page when Force Emailer's form is sent.
    const QString stayOnPage = QStringLiteral(
        "<script>document.addEventListener('submit', function (e) { e.preventDefault(); "
        "});</script>");

    for (bool reversed : {false, true}) {
        const char *order = reversed ? "last box's sections first" : "first box's sections first";
        QTest::addRow("delay, once per visit, no rules; %s", order)
            << QStringList {"timer-ad start=delay:3", "stickme-note show-again=visit", "jumpy-ad"}
            << reversed << QString()
            << QStringList {"shown:2",
                            "shown:3",
                            "hidden:1",
                            "wait:1000",
                            "hidden:1",
                            "shown:1",
                            "js:hidefadebox()",
                            "expect:!zShown(B2) && zShown(B3) && zShown(B1)",
                            "js:dismissbox()",
                            "expect:!zShown(B3) && zShown(B1)",
                            "key:Escape",
                            "expect:!zShown(B1)",
                            "events:timer-ad show KEY1 en|timer-ad close esc KEY1 en|"
                            "stickme-note show KEY2 en|stickme-note close link KEY2 en|"
                            "jumpy-ad show null null|jumpy-ad close link null null",
                            "next",
                            "shown:3",
                            "hidden:2",
                            "hidden:1",
                            "shown:1",
                            "hidden:2"};
        QTest::addRow("once per visit, delay; %s", order)
            << QStringList {"force-emailer show-again=visit", "window-ad start=delay:2"} << reversed
            << QString()
            << QStringList {"shown:1", holdCountdown, "hidden:2", "shown:2", "expect:zShown(B1)",
                            "next",    "hidden:1",    "hidden:2", "shown:2"};
    }
    // Each box's calls, "WHO" standing for the analytics.
    const QStringList calls {
        "WHO zephrin_show force-emailer KEY1 fr", "WHO zephrin_submit force-emailer KEY1 fr",
        "WHO zephrin_close force-emailer esc KEY1 fr", "WHO zephrin_show window-ad KEY2 en",
        "WHO zephrin_close window-ad button KEY2 en"};
    const std::pair<const char *, QStringList> analytics[] = {
        {"datalayer", QStringList(calls).replaceInStrings("WHO", "dataLayer")},
        {"plausible", QStringList(calls).replaceInStrings("WHO", "plausible")},
        {"umami", QStringList(calls).replaceInStrings("WHO", "umami")},
        // Matomo's events hold a category, an action and a name: the key.
        {"matomo",
         QStringList(calls).replaceInStrings(
             QRegularExpression("^WHO (\\S+) \\S+ (\\S+ )?(KEY.).*"),
             "matomo trackEvent Zephrin \\1 \\3")},
    };
    bool reversed = false;
    for (const auto &[name, called] : analytics) {
        QTest::addRow("analytics %s", name)
            << QStringList {QStringLiteral("force-emailer language=fr analytics=") + name,
                            QStringLiteral("window-ad start=delay:1 analytics=") + name}
            << (reversed = !reversed) << analyticsStandIns(false) + stayOnPage
            << QStringList {"shown:1",
                            holdCountdown,
                            "shown:2",
                            submit,
                            "js:B2.querySelector('button[aria-label=Close]').click()",
                            "key:Escape",
                            "expect:!zShown(B1) && !zShown(B2)",
                            "events:force-emailer show KEY1 fr|force-emailer submit KEY1 fr|"
                            "force-emailer close esc KEY1 fr|window-ad show KEY2 en|"
                            "window-ad close button KEY2 en",
                            "calls:" + called.join(QLatin1Char('|'))};
    }
    QTest::newRow("analytics absent")
        << QStringList {"stickme-note analytics=umami", "timer-ad analytics=datalayer"} << false
        << QString()
        << QStringList {"shown:1",
                        "shown:2",
                        "js:hidefadebox()",
                        "key:Escape",
                        "expect:!zShown(B1) && !zShown(B2)",
                        "events:stickme-note show KEY1 en|stickme-note close link KEY1 en|"
                        "timer-ad show KEY2 en|timer-ad close esc KEY2 en"};
    QTest::newRow("analytics throwing")
        << QStringList {"jumpy-ad analytics=plausible", "force-emailer analytics=matomo"} << true
        << analyticsStandIns(true) + stayOnPage
        << QStringList {"shown:1",
                        "shown:2",
                        submit,
                        "js:dismissbox()",
                        "key:Escape",
                        "expect:!zShown(B1) && !zShown(B2)",
                        "events:jumpy-ad show KEY1 en|jumpy-ad close link KEY1 en|"
                        "force-emailer show KEY2 en|force-emailer submit KEY2 en|"
                        "force-emailer close esc KEY2 en",
                        "calls:"};
    QTest::newRow("a box with a delay added after load")
        << QStringList {"stickme-note", "jumpy-ad start=delay:2"} << false << QString()
        << QStringList {"shown:1",  "add:2",   "hidden:2",         "wait:1000",
                        "hidden:2", "shown:2", "expect:zShown(B1)"};
}

void AdsInBrowser::severalBoxes_eachKeepsItsOwnRulesAndEvents()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, reversed);
    QFETCH(QString, prelude);
    QFETCH(QStringList, steps);

    QList<GeneratedCode> codes;
    QStringList keys, names;
    for (const QString &text : boxes) {
        const AdSettings s = boxFromText(text, int(codes.size()) + 1);
        names << QLatin1String(adTypeInfo(s.type).name);
        const SupportScripts scripts = readSupportScripts(supportDir(), s);
        QVERIFY2(scripts.ok(), qPrintable(scripts.error));
        codes << generateCode(s, scripts);
        keys << rulesStorageKey(s.type, s.body);
    }
    const auto added = [&](int n) {
        return steps.contains(QStringLiteral("add:%1").arg(n));
    };
    QString head, body;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const qsizetype at = reversed ? codes.size() - 1 - i : i;
        if (!added(int(at) + 1)) {
            head += codes.at(at).head;
            body += codes.at(at).body;
        }
    }
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head>") + prelude + head
        + QStringLiteral("</head>\n<body><p>Before the boxes.</p>") + body
        + QStringLiteral("<div style='height:3000px'></div></body></html>\n");

    const auto inSight = [&](int n) {
        return QString(seen).replace(marker, QStringLiteral("Box-%1").arg(n));
    };
    // Started too: Force Emailer's box is in sight before its script starts it.
    const auto started = [&](int n) {
        return QStringLiteral("zEvents.some(function (e) { return e.indexOf('%1 show') === 0; })")
            .arg(names.at(n - 1));
    };
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    runAtDocumentStart(eventRecorder);
    QVERIFY(load(page));
    m_view->activateWindow();
    m_view->setFocus();
    for (QString step : steps) {
        for (qsizetype i = 0; i < codes.size(); ++i) {
            step.replace(QStringLiteral("KEY%1").arg(i + 1), keys.at(i))
                .replace(QStringLiteral("B%1").arg(i + 1),
                         QStringLiteral("zBox('Box-%1')").arg(i + 1));
        }
        const QString value = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("shown:"))) {
            const int n = value.toInt();
            QTRY_VERIFY2_WITH_TIMEOUT(check(inSight(n) + QStringLiteral(" && ") + started(n)),
                                      qPrintable(step), 15000);
        } else if (step.startsWith(QLatin1String("hidden:"))) {
            QVERIFY2(!check(inSight(value.toInt())), qPrintable(step));
        } else if (step.startsWith(QLatin1String("wait:"))) {
            QTest::qWait(value.toInt());
        } else if (step.startsWith(QLatin1String("add:"))) {
            // In one go, the box first: its script starts it at once.
            const GeneratedCode &code = codes.at(value.toInt() - 1);
            QString add = addScriptAfterLoad(code.body);
            for (const QString &script :
                 code.head.split(QStringLiteral("</script>\r\n"), Qt::SkipEmptyParts))
                add += QStringLiteral(" && ")
                    + addScriptAfterLoad(script + QStringLiteral("</script>"),
                                         QStringLiteral("head"));
            QVERIFY(check(add));
        } else if (step == QLatin1String("key:Escape")) {
            QTRY_VERIFY(check(QStringLiteral("document.hasFocus()")));
            QTest::keyClick(m_view->focusProxy(), Qt::Key_Escape);
        } else if (step == QLatin1String("next")) {
            QVERIFY(load(page));
        } else if (step.startsWith(QLatin1String("js:"))) {
            eval(step.mid(3));
        } else if (step.startsWith(QLatin1String("expect:"))) {
            QTRY_VERIFY2_WITH_TIMEOUT(check(step.mid(7)), qPrintable(step), 5000);
        } else {
            const QString list = step.startsWith(QLatin1String("events:"))
                ? recordedEvents
                : QStringLiteral("zCalls.join('\\n')");
            QCOMPARE(
                sorted(eval(list).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    .join(QLatin1Char('|')),
                sorted(value.split(QLatin1Char('|'), Qt::SkipEmptyParts)).join(QLatin1Char('|')));
        }
    }
    QCOMPARE(m_page->errors, QStringList());
}

QTEST_MAIN(AdsInBrowser)
#include "tst_adsinbrowser.moc"
