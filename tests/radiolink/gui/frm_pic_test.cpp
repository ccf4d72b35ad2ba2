// The start-up picture window offscreen: picture and ".bin" files through
// Qt's image reader and real files, and the transfer against the simulated
// radio on a pseudo-terminal.
#include "radiolink/gui/frm_pic.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "datamodel/file_fault_text.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/picture_transfer.h"
#include "radiolink/start_picture.h"
#include "support/gui/program_environment.h"
#include "support/gui/run_events.h"
#include "support/link_harness.h"
#include "support/port_link.h"
#include "support/radio_sim.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

class FrmPicTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* env = nullptr;
    QString chosen;  // what the file dialog answers

    std::vector<std::string> Texts(std::initializer_list<int> keys) {
        std::vector<std::string> t;
        for (int k : keys) t.push_back(GetLangText(k));
        return t;
    }
    QString Save(const QImage& image, const char* name) {
        const QString path = QString::fromStdString(env->folder.File(name));
        [&] { QVERIFY(image.save(path)); }();
        return path;
    }
    static QImage Solid(int w, int h, QColor c) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(c);
        return image;
    }
    // The 54 bytes that begin an uncompressed 24-bit BMP of w x h pixels.
    static std::string BmpHeader(uint32_t w, uint32_t h) {
        std::string b = "BM";
        const auto put = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
        };
        const uint32_t row = (w * 3 + 3) / 4 * 4;
        // The file's length and where its pixels begin; the picture's header
        // length, width, height, planes and bits, then no compression, the
        // pixels' length, the resolution and no palette.
        put(54 + row * h, 4), put(0, 4), put(54, 4);
        put(40, 4), put(w, 4), put(h, 4), put(1, 2), put(24, 2);
        put(0, 4), put(row * h, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
        return b;
    }
    // Colours that change across the picture, far from grey in its last
    // rows, so a reader that fills what is missing shows it.
    static QImage Gradient(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 2, y * 3 / 2, 255 - x));
        return image;
    }
    // The file's bytes as Qt's writer makes them; an optimised or
    // progressive JPEG has its first scan within its first 396 bytes.
    static QByteArray Encoded(const QImage& image, const char* format, bool optimized = false,
                              bool progressive = false) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setOptimizedWrite(optimized);
        writer.setProgressiveScanWrite(progressive);
        [&] { QVERIFY(writer.write(image)); }();
        return bytes;
    }
    void Prepare(Frm_Pic& w) {
        w.ChooseFile = [this](bool, const QString&, const QString&) { return chosen; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    static QRgb Shown(const Frm_Pic& w, int x, int y) { return w.Picture1->pixmap().toImage().pixel(x, y); }
    static void ResetPicture() {
        PictureBuffer.fill(0);
        PictureLoaded = false;
        PreviewPixels = {};
    }

private slots:
    void init() {
        env = new test::ProgramEnvironment;
        test::ResetLinkGlobals();
        ResetPicture();
    }
    void cleanup() {
        env->messages.beforeAnswer = nullptr;
        test::ResetLinkGlobals();
        ResetPicture();
        delete env;
    }

    void picturesAreConvertedAndKeptForTheNextOpening() {
        {
            Frm_Pic w;
            Prepare(w);
            QCOMPARE(w.windowTitle(), QString::fromStdString(GetLangText(30500)));
            QCOMPARE(w.Command_Write->text(), QString::fromStdString(GetLangText(30505)));
            QCOMPARE(Shown(w, 5, 5), qRgb(0, 0, 0));
            chosen = Save(Solid(256, 320, QColor(255, 0, 0)), "red.bmp");
            QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
            QCOMPARE(env->messages.Texts(), std::vector<std::string>{"Open Pictrue OK"});
            QVERIFY(PictureLoaded);
            QCOMPARE(int(PictureBuffer[0]), 0xF8);
            QCOMPARE(int(PictureBuffer[40959]), 0x00);
            QCOMPARE(Shown(w, 127, 159), qRgb(255, 0, 0));
        }
        Frm_Pic again;
        QCOMPARE(Shown(again, 64, 80), qRgb(255, 0, 0));

        // A JPEG goes through the same reader.
        Prepare(again);
        chosen = Save(Solid(128, 160, QColor(0, 0, 255)), "blue.jpg");
        QTest::mouseClick(again.Command_OpenPic, Qt::LeftButton);
        QCOMPARE(int(PictureBuffer[PictureOffsetOf(60, 70)]), 0x00);
        QCOMPARE(int(PictureBuffer[PictureOffsetOf(60, 70) + 1]), 0x1F);
    }

    // A picture too small, a file that is no picture (a text file named
    // ".jpg"), one that begins as a picture and breaks off, and one that is
    // not there: each is told, and the picture of the run stays as it was,
    // none or the one opened before.
    void picturesThatCannotBeTakenAreToldAndChangeNothing() {
        Frm_Pic w;
        Prepare(w);
        const QString small = Save(Solid(40, 50, Qt::white), "small.bmp");
        const std::string text = env->folder.File("notes.jpg");
        test::WriteFile(text, "This is a text file, not a picture.\n");
        const std::string cut = env->folder.File("cut.bmp");
        test::WriteFile(cut, "BM but nothing else");
        const std::string missing = env->folder.File("missing.jpg");
        // A header alone that announces 8001 x 8000 pixels: refused by its
        // size, never decoded.
        const std::string huge = env->folder.File("huge.bmp");
        test::WriteFile(huge, BmpHeader(8001, 8000));
        const std::vector<std::pair<QString, std::string>> cases = {
            {small, FileFailureText(97205, small.toStdString(), GetLangText(98240))},
            {QString::fromStdString(text), FileFailureText(97205, text, GetLangText(98243))},
            {QString::fromStdString(cut), FileFailureText(97205, cut, GetLangText(98249))},
            {QString::fromStdString(missing), FileFailureText(97205, missing, SystemErrorText(ENOENT))},
            {QString::fromStdString(huge),
             FileFailureText(97205, huge, GetLangTextWith(98245, {"8001", "8000", "64"}))},
        };
        const QString red = Save(Solid(128, 160, QColor(255, 0, 0)), "red.bmp");
        for (const bool opened : {false, true}) {
            if (opened) {
                chosen = red;
                QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
            } else {
                PictureBuffer.fill(0x42);
            }
            const PictureBytes before = PictureBuffer;
            const QRgb shown = Shown(w, 5, 5);
            QCOMPARE(shown, opened ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
            for (const auto& [path, told] : cases) {
                env->messages.Clear();
                chosen = path;
                QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
                QCOMPARE(env->messages.Texts(), std::vector<std::string>{told});
                QVERIFY(PictureBuffer == before);
                QCOMPARE(PictureLoaded, opened);
                QCOMPARE(Shown(w, 5, 5), shown);
            }
        }
        // A cancelled dialog says nothing.
        env->messages.Clear();
        chosen.clear();
        QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
        QVERIFY(env->messages.Texts().empty());
    }

    // A JPEG, PNG or BMP that breaks off before its end is told as damaged,
    // also where the reader decodes its first rows and fills the rest; the
    // picture opened before stays. The same files whole are taken.
    void cutPicturesAreToldAndTheWholeOnesTaken() {
        Frm_Pic w;
        Prepare(w);
        const QImage gradient = Gradient(128, 160);
        const QByteArray plainJpeg = Encoded(gradient, "jpg");
        const QByteArray optimizedJpeg = Encoded(gradient, "jpg", true);
        const QByteArray progressiveJpeg = Encoded(gradient, "jpg", false, true);
        const QByteArray png = Encoded(gradient, "png");
        const QByteArray bmp = Encoded(gradient, "bmp");
        // The first scan begins within the first 396 bytes, so those bytes
        // give the reader rows.
        for (const QByteArray& jpeg : {optimizedJpeg, progressiveJpeg}) QVERIFY(jpeg.indexOf("\xFF\xDA") + 20 < 396);
        const struct Kind {
            const char* name;
            QByteArray whole;
            std::vector<qsizetype> cuts;
        } kinds[] = {
            {"plain.jpg", plainJpeg, {plainJpeg.size() / 2, plainJpeg.size() - 2}},
            {"optimized.jpg", optimizedJpeg, {optimizedJpeg.size() / 2, 396}},
            {"progressive.jpg", progressiveJpeg, {progressiveJpeg.size() / 2, 396}},
            // Its pixels whole, its closing chunk's check cut.
            {"gradient.png", png, {png.size() / 2, png.size() - 2}},
            {"gradient.bmp", bmp, {bmp.size() / 2, bmp.size() - 1}},
        };
        QVERIFY(!GetLangText(98249).empty());
        chosen = Save(Solid(128, 160, QColor(255, 0, 0)), "red.bmp");
        QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
        const PictureBytes red = PictureBuffer;
        for (const Kind& kind : kinds) {
            const std::string path = env->folder.File(kind.name);
            chosen = QString::fromStdString(path);
            const QRgb shownBefore = Shown(w, 127, 159);
            for (const qsizetype cut : kind.cuts) {
                const QString what = QString("%1 cut to %2 of %3 bytes").arg(kind.name).arg(cut).arg(kind.whole.size());
                test::WriteFile(path, kind.whole.left(cut).toStdString());
                env->messages.Clear();
                QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
                QVERIFY2(
                    env->messages.Texts() == std::vector<std::string>{FileFailureText(97205, path, GetLangText(98249))},
                    qPrintable(what));
                QVERIFY2(PictureBuffer == red, qPrintable(what));
                QVERIFY(PictureLoaded);
                QCOMPARE(Shown(w, 127, 159), shownBefore);
            }
            test::WriteFile(path, kind.whole.toStdString());
            env->messages.Clear();
            QTest::mouseClick(w.Command_OpenPic, Qt::LeftButton);
            QCOMPARE(env->messages.Texts(), std::vector<std::string>{"Open Pictrue OK"});
            // The last pixel comes from the file, not from a fill: the
            // JPEG's within its loss.
            const QRgb shown = Shown(w, 127, 159), wanted = gradient.pixel(127, 159);
            QVERIFY2(std::abs(qRed(shown) - qRed(wanted)) <= 24 && std::abs(qGreen(shown) - qGreen(wanted)) <= 24 &&
                         std::abs(qBlue(shown) - qBlue(wanted)) <= 24,
                     kind.name);
            TakePictureBytes(red);
            w.ReShowBin_Pic();
        }
    }

    void binFilesOpenAndSave() {
        Frm_Pic w;
        Prepare(w);
        chosen = QString::fromStdString(env->folder.File("short.bin"));
        test::WriteFile(chosen.toStdString(), std::string(kPictureBytes - 1, '\x11'));
        QTest::mouseClick(w.Command_OpenBin, Qt::LeftButton);
        QCOMPARE(env->messages.Texts(), Texts({99113}));
        QVERIFY(!PictureLoaded);

        env->messages.Clear();
        chosen = QString::fromStdString(env->folder.File("white.bin"));
        test::WriteFile(chosen.toStdString(), std::string(kPictureBytes + 10, '\xFF'));
        QTest::mouseClick(w.Command_OpenBin, Qt::LeftButton);
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{"Open Bin OK"});
        QCOMPARE(Shown(w, 0, 0), qRgb(248, 252, 248));

        env->messages.Clear();
        chosen = QString::fromStdString(env->folder.File("saved.bin"));
        QTest::mouseClick(w.Command_SaveBin, Qt::LeftButton);
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{"Save Bin OK"});
        QCOMPARE(test::ReadFile(chosen.toStdString()), std::string(kPictureBytes, '\xFF'));
    }

    // A save the disk or the file refuses says so with the picture's own
    // text, the file and the system's reason; a pipe or a folder in the
    // file's place is never replaced.
    void failedSavesSayWhereAndWhy() {
        Frm_Pic w;
        Prepare(w);
        const std::string pipe = env->folder.File("pipe.bin");
        QCOMPARE(mkfifo(pipe.c_str(), 0644), 0);
        const std::string folder = env->folder.File("folder.bin");
        QCOMPARE(mkdir(folder.c_str(), 0755), 0);
        const std::vector<std::pair<std::string, int>> cases = {
            {env->folder.File("no/folder/saved.bin"), ENOENT}, {pipe, EPERM}, {folder, EISDIR}};
        for (const auto& [path, error] : cases) {
            env->messages.Clear();
            chosen = QString::fromStdString(path);
            QTest::mouseClick(w.Command_SaveBin, Qt::LeftButton);
            QCOMPARE(env->messages.Texts(),
                     std::vector<std::string>{FileFailureText(97203, path, std::strerror(error))});
        }
        struct stat st {};
        QVERIFY(stat(pipe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // Picture files that are none of their kind are refused in words before
    // anything is read, and the picture stays.
    void filesThatAreNoPictureAreRefusedAtOnce() {
        Frm_Pic w;
        Prepare(w);
        PictureBuffer.fill(0x42);
        const std::string pipe = env->folder.File("pipe.bmp");
        QCOMPARE(mkfifo(pipe.c_str(), 0644), 0);
        const std::string folder = env->folder.File("folder.bmp");
        QCOMPARE(mkdir(folder.c_str(), 0755), 0);
        const std::string huge = env->folder.File("huge.bmp");
        test::WriteFile(huge, "BM");
        QCOMPARE(truncate(huge.c_str(), off_t{5} << 30), 0);
        const std::string notRegular = GetLangText(97200);
        for (QPushButton* command : {w.Command_OpenPic, w.Command_OpenBin}) {
            for (const std::string& path : {pipe, folder, huge, std::string("/dev/zero")}) {
                env->messages.Clear();
                chosen = QString::fromStdString(path);
                QElapsedTimer clock;
                clock.start();
                QTest::mouseClick(command, Qt::LeftButton);
                QVERIFY2(clock.elapsed() < 1000, path.c_str());
                const std::vector<std::string> texts = env->messages.Texts();
                QCOMPARE(texts.size(), size_t(1));
                const std::string reason = path == huge ? "It holds 5368709120 bytes" : notRegular;
                QVERIFY2(texts[0].rfind(FileFailureText(97205, path, reason), 0) == 0, texts[0].c_str());
                QCOMPARE(int(PictureBuffer[100]), 0x42);
                QVERIFY(!PictureLoaded);
            }
        }
    }

    void writingNeedsAPicture() {
        test::RadioSim radio;
        comPort = radio.DevicePath();
        Frm_Pic w;
        Prepare(w);
        QTest::mouseClick(w.Command_Write, Qt::LeftButton);
        QCOMPARE(env->messages.Texts(), Texts({30515}));
        QVERIFY(!w.Transferring());
        QCOMPARE(PortHandle, 0);
    }

    void writtenAndReadBackThroughTheWindow() {
        test::RadioSim radio;
        comPort = radio.DevicePath();
        Frm_Pic w;
        Prepare(w);
        chosen = QString::fromStdString(env->folder.File("picture.bin"));
        std::string bytes(kPictureBytes, '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i % 251);
        test::WriteFile(chosen.toStdString(), bytes);
        QTest::mouseClick(w.Command_OpenBin, Qt::LeftButton);
        env->messages.Clear();

        QTest::mouseClick(w.Command_Write, Qt::LeftButton);
        QVERIFY(w.Transferring());
        QVERIFY(w.ProgressBar1->isVisible());
        // Nothing else starts and nothing changes the picture meanwhile; the
        // window stays.
        for (QPushButton* b : {w.Command_OpenPic, w.Command_OpenBin, w.Command_SaveBin, w.Command_Read})
            QVERIFY(!b->isEnabled());
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(test::RunEventsUntil([&] { return !w.Transferring(); }, 30000));
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{GetLangText(30514), GetLangText(2005)}));
        QVERIFY(!w.ProgressBar1->isVisible());
        QVERIFY(w.Command_Read->isEnabled());
        QCOMPARE(radio.Peek(kPictureAddress, kPictureBytes), std::vector<uint8_t>(bytes.begin(), bytes.end()));

        ResetPicture();
        Frm_Pic reader;
        Prepare(reader);
        env->messages.Clear();
        QTest::mouseClick(reader.Command_Read, Qt::LeftButton);
        QVERIFY(test::RunEventsUntil([&] { return !reader.Transferring(); }, 30000));
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{GetLangText(30513), GetLangText(2004)}));
        QCOMPARE(std::string(PictureBuffer.begin(), PictureBuffer.end()), bytes);
        QCOMPARE(Shown(reader, 0, 0), qRgb(0, 0, 8));  // pixel (0, 0) holds 00 01
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
    }

    // The cable pulled half-way through a write (the radio hangs up) and
    // plugged back in (a new radio holding the same memory behind the same
    // link): Retry writes the picture again, whole.
    void aWriteCarriesOnAfterTheCableIsPluggedBackIn() {
        test::RadioSim radio;
        test::PortLink link(radio.DevicePath());
        comPort = link.Path();
        std::unique_ptr<test::RadioSim> plugged;
        env->messages.beforeAnswer = [&](const std::string& text) {
            if (text != GetLangText(2003)) return;
            plugged = std::make_unique<test::RadioSim>();
            plugged->CopyRadio(radio);
            link.PointAt(plugged->DevicePath());
        };
        PictureBytes sent{};
        for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i % 241);
        TakePictureBytes(sent);
        radio.AddFault({.frame = SimFrame::Write, .skip = 1280, .fault = SimFault::HangUp});
        env->messages.QueueAnswer(MsgResult::Ok);
        env->messages.QueueAnswer(MsgResult::Retry);
        Frm_Pic w;
        Prepare(w);
        QTest::mouseClick(w.Command_Write, Qt::LeftButton);
        QVERIFY(test::RunEventsUntil([&] { return !w.Transferring(); }, 60000));
        env->messages.beforeAnswer = nullptr;
        QCOMPARE(env->messages.Texts(), Texts({30514, 2003, 2005}));
        QVERIFY(radio.HungUp());
        QVERIFY(plugged);
        QCOMPARE(plugged->Peek(kPictureAddress, kPictureBytes), std::vector<uint8_t>(sent.begin(), sent.end()));
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
    }

    void aSilentRadioFailsAndFreesEverything() {
        test::RadioSim radio;
        comPort = radio.DevicePath();
        radio.AddFault({.frame = SimFrame::Connect, .times = -1, .fault = SimFault::Silence});
        TakePictureBytes(PictureBytes{});
        Frm_Pic w;
        Prepare(w);
        env->messages.QueueAnswer(MsgResult::Ok);      // the question
        env->messages.QueueAnswer(MsgResult::Cancel);  // text 2003
        QTest::mouseClick(w.Command_Write, Qt::LeftButton);
        SetPortTimeouts(PortHandle, 100, 100);
        QVERIFY(test::RunEventsUntil([&] { return !w.Transferring(); }, 10000));
        QCOMPARE(env->messages.Texts(), Texts({30514, 2003, 2007}));
        QCOMPARE(radio.Count(SimFrame::Connect), 3);
        QVERIFY(!w.ProgressBar1->isVisible());
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
        w.close();
        QVERIFY(!w.isVisible());

        // Cancel at the question: no port, no frame.
        env->messages.Clear();
        env->messages.QueueAnswer(MsgResult::Cancel);
        Frm_Pic again;
        Prepare(again);
        QTest::mouseClick(again.Command_Read, Qt::LeftButton);
        QVERIFY(!again.Transferring());
        QCOMPARE(PortHandle, 0);
    }
};

QTEST_MAIN(FrmPicTest)
#include "frm_pic_test.moc"
