/*
 * Shows a start picture, loads and saves it as a file and moves it to or from the radio. What is
 * on screen comes from PreviewPixels, and PictureLoaded tells whether there is a picture at all. A
 * transfer runs from StartTransfer over Timer_Comm to the engine, which reports through Hooks:
 * progress to the bar, a picture read to ReShowBin_Pic and the end to TransferOver. In between the
 * buttons are off and the window refuses to close, since the engine still works with the port.
 */
#include "radiolink/gui/frm_pic.h"

#include <QBuffer>
#include <QByteArray>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string_view>

#include "datamodel/file_fault_text.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "platform/user_file.h"
#include "radiolink/comm_port.h"
#include "radiolink/exchange_hooks.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/picture_file.h"
#include "radiolink/start_picture.h"

namespace vq {
namespace {

constexpr int32_t kPictureSaveFailedText = 97203;
constexpr int32_t kPictureFileRefusedText = 97205;

// A picture file refused before or while it was read: the file and why.
void RefusePictureFile(const std::string& path, const FileReadFault& fault) {
    MsgBox(FileFailureText(kPictureFileRefusedText, path, FileReadFaultReason(fault)));
}

QPushButton* NewButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // In a dialog Enter presses an auto-default button; turned off, it cannot start a file dialog
    // or a transfer.
    b->setAutoDefault(false);
    return b;
}

// PixelBuffer keeps blue first and RGB888 keeps red first, so bytes 0 and 2 change places: a pure
// red pixel {0, 0, 255} becomes {255, 0, 0}. A buffer of any size but the picture's gives a black
// image, which also serves as the empty preview.
QImage ToImage(const PixelBuffer& p) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    if (p.width != kPictureWidth || p.height != kPictureHeight) return image;
    for (int y = 0; y < p.height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* px = p.At(x, y);
            line[3 * x] = px[2];
            line[3 * x + 1] = px[1];
            line[3 * x + 2] = px[0];
        }
    }
    return image;
}

PixelBuffer FromImage(const QImage& decoded) {
    // Brings any decoded format to three bytes a pixel, which the 3 * x steps below rely on.
    const QImage image = decoded.convertToFormat(QImage::Format_RGB888);
    PixelBuffer p(image.width(), image.height());
    for (int y = 0; y < p.height; ++y) {
        // Each row is fetched on its own because QImage pads rows to a multiple of 4 bytes: 5
        // pixels take 15 bytes but the next row starts at 16.
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < p.width; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = line[3 * x + 2];
            px[1] = line[3 * x + 1];
            px[2] = line[3 * x];
        }
    }
    return p;
}

// Qt's picture readers, on bytes already in memory.
class QtPictureDecoder : public PictureDecoder {
public:
    // Tells two failures apart: nullopt when no reader knows the data, and a default PictureSize
    // when the format is known but gives no valid size.
    std::optional<PictureSize> Size(std::string_view bytes) const override {
        Reader reader(bytes);
        if (!reader.image.canRead()) return std::nullopt;
        const QSize size = reader.image.size();
        return size.isValid() ? PictureSize{size.width(), size.height()} : PictureSize{};
    }
    // The allocation limit is counted in megabytes. The division drops the remainder, so 1 is
    // added; that also keeps it from being 0, which Qt takes as no limit. A failed read gives an
    // empty PixelBuffer.
    PixelBuffer Decode(std::string_view bytes) const override {
        Reader reader(bytes);
        // Room for the largest picture converted, at the decoder's widest
        // pixels (8 bytes); the size was judged before.
        reader.image.setAllocationLimit(static_cast<int>(kMaxPictureSourcePixels * 8 / (1024 * 1024)) + 1);
        const QImage image = reader.image.read();
        return image.isNull() ? PixelBuffer() : FromImage(image);
    }

private:
    // The order of the members matters: the buffer points at data and the image reader at buffer,
    // so each must be built after the one it uses. data does not copy the bytes, so the caller's
    // memory must stay valid as long as the Reader.
    struct Reader {
        explicit Reader(std::string_view bytes)
            : data(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))),
              buffer(&data),
              image(&buffer) {}
        QByteArray data;
        QBuffer buffer;
        QImageReader image;
    };
};

}  // namespace

// The engine's calls into the window: the bar, the picture read, the end.
class Frm_Pic::Hooks : public ExchangeHooks {
public:
    // Keeps only a reference to the window, which owns this object and outlives it.
    explicit Hooks(Frm_Pic& window) : window_(window) {}
    void SetProgressValue(int percent) override { window_.SetProgressValue(percent); }
    void ReShowBin_Pic() override { window_.ReShowBin_Pic(); }
    void CloseTransferWindow() override { window_.TransferOver(); }

private:
    Frm_Pic& window_;
};

Frm_Pic::Frm_Pic(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Pic");
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(kPictureWidth, kPictureHeight);
    Command_OpenPic = NewButton(this, "Command_OpenPic");
    Command_OpenBin = NewButton(this, "Command_OpenBin");
    Command_SaveBin = NewButton(this, "Command_SaveBin");
    Command_Read = NewButton(this, "Command_Read");
    Command_Write = NewButton(this, "Command_Write");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName("Timer_Comm");
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1, 0, Qt::AlignTop);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ProgressBar1);
    // The dialog always takes the size of its layout, so it grows when the progress bar is shown
    // and shrinks when it is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command_OpenPic, &QPushButton::clicked, this, &Frm_Pic::Command_OpenPic_Click);
    connect(Command_OpenBin, &QPushButton::clicked, this, &Frm_Pic::Command_OpenBin_Click);
    connect(Command_SaveBin, &QPushButton::clicked, this, &Frm_Pic::Command_SaveBin_Click);
    connect(Command_Read, &QPushButton::clicked, this, &Frm_Pic::Command_Read_Click);
    connect(Command_Write, &QPushButton::clicked, this, &Frm_Pic::Command_Write_Click);
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Pic::Timer_Comm_Timer);

    // Returns an empty string when the user cancels, which the three file commands take as nothing
    // to do.
    ChooseFile = [this](bool save, const QString& filter, const QString& current) {
        return save ? QFileDialog::getSaveFileName(this, QString(), current, filter)
                    : QFileDialog::getOpenFileName(this, QString(), current, filter);
    };
    hooks_ = std::make_unique<Hooks>(*this);
    watcher_ = std::make_unique<QtPortWatcher>(driver_);
    engine_ = std::make_unique<LinkEngine>(driver_, *hooks_);
    Form_Load();
}

Frm_Pic::~Frm_Pic() {
    // Gone while a transfer still held the port: let nothing stay open.
    if (transferring_ && PortHandle != 0) {
        driver_.Shutdown();
        LinkState = StateIdle;
        SessionKind = SessionIdle;
    }
    // The engine was built on the driver and the hooks, so it is destroyed before them.
    engine_.reset();
    watcher_.reset();
}

void Frm_Pic::Form_Load() {
    PicShowByLanguage();
    ShowPreview();
}

void Frm_Pic::PicShowByLanguage() {
    setWindowTitle(LangText(30500));
    Command_OpenPic->setText(LangText(30501));
    Command_OpenBin->setText(LangText(30502));
    Command_SaveBin->setText(LangText(30503));
    Command_Read->setText(LangText(30504));
    Command_Write->setText(LangText(30505));
}

// Black until a picture was opened, loaded or read in this run.
void Frm_Pic::ShowPreview() {
    Picture1->setPixmap(QPixmap::fromImage(ToImage(PictureLoaded ? PreviewPixels : PixelBuffer())));
}

void Frm_Pic::ReShowBin_Pic() {
    // The buffer the radio's data went into is turned into pixels first. Setting PictureLoaded
    // then makes ShowPreview draw them and allows the write command.
    PreviewPixels = ShowPictureBuffer(PictureBuffer);
    PictureLoaded = true;
    ShowPreview();
}

// QProgressBar ignores a value outside its range, so 130 is brought to 100 and -5 to 0.
void Frm_Pic::SetProgressValue(int rPer) { ProgressBar1->setValue(std::clamp(rPer, 0, 100)); }

void Frm_Pic::Command_OpenPic_Click() {
    const QString path = ChooseFile(false, LangText(30510) + " (*.bmp *.jpg)", DialogFileName);
    if (path.isEmpty()) return;
    // Kept even when the file is refused below, so the next file dialog starts from the same
    // place.
    DialogFileName = path;
    // An empty result means success; otherwise it is the text to show, and the preview stays as it
    // was.
    if (const std::string refusal = OpenPictureFile(path.toStdString(), QtPictureDecoder()); !refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    MsgBox("Open Pictrue OK");
    ShowPreview();
}

void Frm_Pic::Command_OpenBin_Click() {
    const QString path = ChooseFile(false, LangText(30511) + " (*.bin)", DialogFileName);
    if (path.isEmpty()) return;
    DialogFileName = path;
    const std::string file = path.toStdString();
    // The fault tells why loading failed: kinds None and System give the general text 99113, the
    // others a message with the file and the reason.
    if (FileReadFault fault; !LoadPictureBin(file, &fault)) {
        // A file too short to hold a picture has the load's own text.
        if (fault.kind == FileReadFault::Kind::None || fault.kind == FileReadFault::Kind::System)
            MsgBox(GetLangText(99113));
        else
            RefusePictureFile(file, fault);
        return;
    }
    MsgBox("Open Bin OK");
    ShowPreview();
}

void Frm_Pic::Command_SaveBin_Click() {
    const QString path = ChooseFile(true, LangText(30512) + " (*.bin)", DialogFileName);
    if (path.isEmpty()) return;
    DialogFileName = path;
    const std::string file = path.toStdString();
    if (std::string reason; !SavePictureBin(file, &reason)) {
        MsgBox(FileFailureText(kPictureSaveFailedText, file, reason));
        return;
    }
    MsgBox("Save Bin OK");
}

void Frm_Pic::Command_Read_Click() { StartTransfer(SessionReadPicture, 30513); }

void Frm_Pic::Command_Write_Click() {
    // Writing needs a picture that was opened, loaded or read before; reading needs none and has
    // no such test.
    if (!PictureLoaded) {
        MsgBox(GetLangText(30515));
        return;
    }
    StartTransfer(SessionWritePicture, 30514);
}

// The question comes before the port is opened, so Cancel leaves the port untouched. The flag, the
// buttons and the bar change only after BeginExchange succeeded, so a port that does not open
// leaves nothing to undo.
void Frm_Pic::StartTransfer(int kind, int questionKey) {
    if (transferring_) return;
    if (MsgBox(GetLangText(questionKey), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!BeginExchange(kind)) return;
    transferring_ = true;
    SetCommandsEnabled(false);
    // Reset before the bar is shown, so the last transfer's value does not appear.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The engine starts from the event loop, after this click has returned, so the bar and the
    // disabled buttons can be painted first.
    Timer_Comm->start();
}

void Frm_Pic::Timer_Comm_Timer() {
    Timer_Comm->stop();
    // No kind is passed here; it was given to BeginExchange in StartTransfer.
    if (transferring_) engine_->StartExchange();
}

// Undoes what StartTransfer set up, whether the transfer succeeded or not; without it the window
// could not be closed.
void Frm_Pic::TransferOver() {
    transferring_ = false;
    ProgressBar1->hide();
    SetCommandsEnabled(true);
}

void Frm_Pic::SetCommandsEnabled(bool on) {
    for (QPushButton* b : {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write})
        b->setEnabled(on);
}

// Escape arrives here without a close event, so it needs its own test next to the one in
// closeEvent.
void Frm_Pic::reject() {
    if (!transferring_) QDialog::reject();
}

void Frm_Pic::closeEvent(QCloseEvent* event) {
    if (transferring_) {
        // An ignored close event keeps the window open, and the transfer goes on.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace vq
