#include "datamodel/gui/text_entry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <memory>

namespace vq {
namespace {

std::string S(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

class KeyRuleFilter : public QObject {
public:
    KeyRuleFilter(QObject* parent, const TextRule& rule, bool multiLine)
        : QObject(parent), rule_(rule), multiLine_(multiLine) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        char32_t code = KeyCode(static_cast<QKeyEvent*>(event));
        if (code == 0) return false;
        switch (FilterKey(rule_, code)) {
            case KeyVerdict::Pass: return false;
            case KeyVerdict::Drop: return true;
            case KeyVerdict::MoveOn:
                if (multiLine_) return false;
                // As the Tab key would: the box loses the focus and runs its
                // leave rule.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(watched, &tab);
                return true;
        }
        return false;
    }

private:
    TextRule rule_;
    bool multiLine_;
};

// Filters only what an edit put in, so a stored text shown by the program
// keeps every character the user does not touch. An insertion ends at the
// cursor `pos`, which tells it apart from an equal text elsewhere; `pos`
// follows the filtering. False when nothing was refused.
bool FilterEdit(const TextRule& rule, const QString& before, QString& after, int& pos) {
    const qsizetype n = after.size();
    const qsizetype m = before.size();
    qsizetype tail = 0;
    if (pos >= 0 && pos <= n && n - pos <= m && after.right(n - pos) == before.right(n - pos)) {
        tail = n - pos;
    } else {
        while (tail < n && tail < m && after[n - 1 - tail] == before[m - 1 - tail]) ++tail;
    }
    qsizetype head = 0;
    while (head < n - tail && head < m - tail && after[head] == before[head]) ++head;
    // Never split a surrogate pair between kept and filtered parts.
    if (head > 0 && after[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && after[n - tail].isLowSurrogate()) --tail;
    const QString inserted = after.mid(head, n - head - tail);
    if (inserted.isEmpty()) return false;
    const QString kept = Q(FilterText(rule, S(inserted)));
    if (kept == inserted) return false;
    after = after.left(head) + kept + after.right(tail);
    if (pos >= head + inserted.size())
        pos -= static_cast<int>(inserted.size() - kept.size());
    else if (pos > head + kept.size())
        pos = static_cast<int>(head + kept.size());
    return true;
}

class RuleValidator : public QValidator {
public:
    RuleValidator(QLineEdit* box, const TextRule& rule) : QValidator(box), box_(box), rule_(rule), last_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { last_ = t; });
    }
    State validate(QString& input, int& pos) const override {
        // A text the program sets leaves the box unmodified; so does the
        // correction made here when it is set back.
        if (box_->isModified()) FilterEdit(rule_, last_, input, pos);
        return Acceptable;
    }

private:
    QLineEdit* box_;
    TextRule rule_;
    QString last_;
};

}  // namespace

char32_t KeyCode(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return kKeyCtrlC;
    if (e->matches(QKeySequence::Paste)) return kKeyCtrlV;
    if (e->matches(QKeySequence::Cut)) return kKeyCtrlX;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return kKeyEnter;
    const QString text = e->text();
    if (text.isEmpty()) return 0;
    return text.toUcs4().value(0);
}

void BindTextRule(QLineEdit* box, const TextRule& rule) {
    box->installEventFilter(new KeyRuleFilter(box, rule, false));
    box->setValidator(new RuleValidator(box, rule));
    if (rule.maxBytes > 0) {
        QObject::connect(box, &QLineEdit::textChanged, box, [box, max = rule.maxBytes](const QString& text) {
            // A text the program sets, such as a stored name longer than the
            // box takes, shows whole; the limit applies to the user's edits.
            if (!box->isModified()) return;
            const QString limited = Q(LimitTextBytes(S(text), max));
            if (limited != text) box->setText(limited);
        });
    }
}

void ShowStoredText(QLineEdit* box, const QString& text, int maxLength) {
    static constexpr char kLimit[] = "vqLengthLimit";
    if (!box->property(kLimit).isValid()) {
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& edited) {
            const int limit = box->property(kLimit).toInt();
            if (box->maxLength() > limit && edited.size() <= limit) box->setMaxLength(limit);
        });
    }
    box->setProperty(kLimit, maxLength);
    // The limit grows before the text is set and shrinks after it, so that
    // neither the old text nor the new one is ever cut on the way.
    const int limit = std::max(maxLength, static_cast<int>(text.size()));
    if (limit > box->maxLength()) box->setMaxLength(limit);
    if (box->text() != text) box->setText(text);
    box->setMaxLength(limit);
}

void BindTextRule(QPlainTextEdit* box, const TextRule& rule) {
    box->installEventFilter(new KeyRuleFilter(box, rule, true));
    auto last = std::make_shared<QString>(box->toPlainText());
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, rule, last] {
        QString text = box->toPlainText();
        if (text == *last) return;  // the correction below reporting back
        int pos = box->textCursor().position();
        bool changed = FilterEdit(rule, *last, text, pos);
        if (rule.maxBytes > 0) {
            const QString limited = Q(LimitTextBytes(S(text), rule.maxBytes));
            if (limited != text) {
                text = limited;
                pos = static_cast<int>(text.size());
                changed = true;
            }
        }
        *last = text;
        if (!changed) return;
        box->setPlainText(text);
        QTextCursor c = box->textCursor();
        c.setPosition(std::min(pos, static_cast<int>(text.size())));
        box->setTextCursor(c);
    });
}

}  // namespace vq
