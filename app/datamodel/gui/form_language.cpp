/*
 * Puts a window's captions, tool tips and fonts into the program's language. Controls carry
 * language keys as dynamic properties, set by the setters here or picked up from numeric
 * placeholder texts on the first pass. ApplyFormLanguage then walks the window: title and font,
 * menu actions, tool bar actions, and last the remaining widgets. Because the keys stay on the
 * objects after the visible text is replaced, the pass can be repeated for another language. The
 * standard dialog buttons go another way and are found by object name.
 */
#include "datamodel/gui/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "datamodel/lang_text.h"

namespace vq {
namespace {

// Property names under which the keys are kept on each object; the setters and the apply pass must
// use the same ones. The two tab properties hold string lists indexed by tab.
constexpr const char* kTag = "tag";
constexpr const char* kToolTipKey = "toolTipKey";
constexpr const char* kTabTags = "tabTags";
constexpr const char* kTabToolTipKeys = "tabToolTipKeys";

// A text that is a whole number (blanks around it allowed).
std::optional<int> WholeNumber(const QString& s) {
    bool ok = false;
    int n = s.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// The number a text starts with, 0 when it starts with none.
int LeadingNumber(const QString& s) {
    QString t = s.trimmed();
    int i = 0;
    while (i < t.size() && t[i].isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

QString Tag(const QObject* o) { return o->property(kTag).toString(); }

void SetCaption(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

// The tool-tip key of a control: the kept key, else a numeric tool tip seen
// for the first time (then kept).
int ToolTipKey(QObject* o, const QString& toolTip) {
    // A kept key wins over the visible tool tip, which holds words after the first pass. A kept 0
    // is valid as well and means no tool tip text is set, whatever the tip says.
    QVariant kept = o->property(kToolTipKey);
    if (kept.isValid()) return kept.toInt();
    int n = LeadingNumber(toolTip);
    if (n > 0) o->setProperty(kToolTipKey, n);
    return n;
}

void ApplyFont(QWidget* form) {
    QFont font = form->font();
    bool changed = false;
    QString name = LangText(20);
    // A family that is not installed is passed over, so the form keeps the one it has.
    if (!name.isEmpty() && QFontDatabase::families().contains(name)) {
        font.setFamily(name);
        changed = true;
    }
    std::string size = GetLangText(21);
    double points = 0;
    auto [p, ec] = std::from_chars(size.data(), size.data() + size.size(), points);
    // The whole text must be a number: "9pt" stops at the "p" and is ignored. Accepted sizes are
    // rounded, 10.5 to 10 and 11.5 to 12.
    if (ec == std::errc() && p == size.data() + size.size()) {
        int rounded = static_cast<int>(std::nearbyint(points));  // halves to the even neighbour
        if (rounded > 0) {
            font.setPointSize(rounded);
            changed = true;
        }
    }
    if (!changed) return;
    form->setFont(font);
    // Set on each child as well, because a child with a font of its own would not take the form's.
    for (QWidget* w : form->findChildren<QWidget*>()) w->setFont(font);
}

void ApplyMenuAction(QAction* a) {
    if (a->isSeparator()) return;
    if (auto key = WholeNumber(Tag(a))) {
        a->setText(LangText(*key));
    } else if (auto cap = WholeNumber(a->text())) {
        // The number has to be kept before the text is replaced, or the next pass would find only
        // words and no key.
        a->setProperty(kTag, QString::number(*cap));
        a->setText(LangText(*cap));
    }
    // An action without a tool tip of its own reports its text as one. Passing an empty string
    // then keeps a caption that starts with a digit, such as "2 Tone", from being taken for key 2.
    if (int k = ToolTipKey(a, a->toolTip() == a->text() ? QString() : a->toolTip()); k > 0) a->setToolTip(LangText(k));
}

void ApplyTabs(QTabBar* bar) {
    QStringList tags = bar->property(kTabTags).toStringList();
    QStringList tips = bar->property(kTabToolTipKeys).toStringList();
    for (int i = 0; i < bar->count(); ++i) {
        // Tabs beyond the stored list keep their text, and so do those with a blank entry, which
        // is no whole number.
        if (i < tags.size())
            if (auto key = WholeNumber(tags[i])) bar->setTabText(i, LangText(*key));
        if (i < tips.size())
            if (auto key = WholeNumber(tips[i]); key && *key > 0) bar->setTabToolTip(i, LangText(*key));
    }
}

}  // namespace

QString LangText(int key) { return QString::fromStdString(GetLangText(key)); }

// Only stores the key; the visible text changes at the next ApplyFormLanguage.
void SetLangTag(QObject* control, int key) { control->setProperty(kTag, QString::number(key)); }
void SetToolTipKey(QObject* control, int key) { control->setProperty(kToolTipKey, key); }

// Pads both lists with blanks up to the index, so tabs can be given keys in any order: index 2 on
// a fresh bar leaves entries 0 and 1 blank. The index must not be negative. The lists are copies
// of the properties and must be written back.
void SetTabKeys(QTabBar* tabs, int index, int captionKey, int toolTipKey) {
    QStringList tags = tabs->property(kTabTags).toStringList();
    QStringList tips = tabs->property(kTabToolTipKeys).toStringList();
    while (tags.size() <= index) tags << QString();
    while (tips.size() <= index) tips << QString();
    tags[index] = QString::number(captionKey);
    tips[index] = toolTipKey > 0 ? QString::number(toolTipKey) : QString();
    tabs->setProperty(kTabTags, tags);
    tabs->setProperty(kTabToolTipKeys, tips);
}

void ApplyFormLanguage(QWidget* form) {
    if (auto key = WholeNumber(Tag(form))) form->setWindowTitle(LangText(*key));
    ApplyFont(form);

    // Menu entries: every action shown in a menu bar or menu of the window.
    QSet<QAction*> menuActions;
    for (QMenuBar* bar : form->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions()) menuActions.insert(a);
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        // The menu's own action carries its title, so submenu and menu bar captions are covered
        // too. The set keeps an action shown in several places from being handled twice.
        menuActions.insert(menu->menuAction());
        for (QAction* a : menu->actions()) menuActions.insert(a);
    }
    for (QAction* a : menuActions) ApplyMenuAction(a);

    // Actions that appear only on a tool bar get a tool tip but no caption; those also in a menu
    // were done above.
    for (QToolBar* bar : form->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (!menuActions.contains(a))
                if (int k = ToolTipKey(a, a->toolTip() == a->text() ? QString() : a->toolTip()); k > 0)
                    a->setToolTip(LangText(k));

    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Their entries were handled through the actions above.
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w)) continue;
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            ApplyTabs(tabs);
            continue;
        }
        // A label needs a tag that is a whole number, while other widgets take the number a tag
        // starts with: "120x" captions a button but leaves a label alone.
        if (qobject_cast<QLabel*>(w)) {
            if (auto key = WholeNumber(Tag(w))) SetCaption(w, LangText(*key));
        } else if (int n = LeadingNumber(Tag(w)); n > 0) {
            SetCaption(w, LangText(n));
        }
        if (int k = ToolTipKey(w, w->toolTip()); k > 0) w->setToolTip(LangText(k));
    }
}

static void SetButtonText(QWidget* form, const char* name, int key) {
    // A form without a button of this name is left as it is, so callers need not check.
    if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) b->setText(LangText(key));
}

// The buttons belong to the form, but the row has no parent until the caller adds it to a layout.
// They start without captions: SetOkCancelCaptions finds them by the object names given here, so
// the names must match.
QHBoxLayout* NewOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(form);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    cancel = new QPushButton(form);
    cancel->setObjectName("CommandCancel");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void SetOkCancelCaptions(QWidget* form) {
    SetButtonText(form, "CommandOK", 90000);
    SetButtonText(form, "CommandCancel", 90001);
}
void SetCloseCaption(QWidget* form) { SetButtonText(form, "CommandClose", 90002); }
void SetHelpCaption(QWidget* form) { SetButtonText(form, "CommandHelp", 90003); }
void SetCloseHelpCaptions(QWidget* form) {
    SetCloseCaption(form);
    SetHelpCaption(form);
}

}  // namespace vq
