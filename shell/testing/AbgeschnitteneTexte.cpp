#include "shell/testing/AbgeschnitteneTexte.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace shell {

namespace {

struct Mass {
    QSize braucht;
    QSize hat;
    QRect text; // where the text lies, in the widget's coordinates
};

QSize reichText(const QLabel* l, const QRect& platz)
{
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    if (l->wordWrap()) {
        doc.setTextWidth(platz.width());
    }
    return QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
}

// As QLabel lays out its text: the contents rectangle less the margin, the alignment and,
// where set, word wrap; a word longer than a line stands out to the sides.
Mass labelMass(const QLabel* l)
{
    const int rand = l->margin();
    QRect platz = l->contentsRect().adjusted(rand, rand, -rand, -rand);
    if (l->indent() > 0) {
        platz.adjust(l->indent(), 0, 0, 0);
    }
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (reich) {
        const QSize braucht = reichText(l, platz);
        return {braucht, platz.size(), QRect(platz.topLeft(), braucht)};
    }
    int flags = static_cast<int>(l->alignment());
    if (l->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    if (l->buddy() != nullptr) {
        flags |= Qt::TextShowMnemonic;
    }
    const QRect text = QFontMetrics(l->font()).boundingRect(platz, flags, l->text());
    return {text.size(), platz.size(), text};
}

// As the style draws a push button: its contents rectangle, the icon to the left.
Mass knopfMass(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect platz = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (!opt.icon.isNull()) {
        platz.adjust(opt.iconSize.width() + 4, 0, 0, 0);
    }
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QRect text = QFontMetrics(b->font()).boundingRect(platz, flags, b->text());
    return {text.size(), platz.size(), text};
}

std::string bericht(const QWidget* w, const QString& text, const Mass& m)
{
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    return QStringLiteral("%1/%2: braucht %3x%4, hat %5x%6")
        .arg(name, text)
        .arg(m.braucht.width())
        .arg(m.braucht.height())
        .arg(m.hat.width())
        .arg(m.hat.height())
        .toStdString();
}

// The player sees the widget: it and its parents are shown and its middle lies inside
// every parent, so the keyboard-only buttons the windows put beside their client area
// are left out.
bool sichtbar(const QWidget* w, const QWidget* fenster)
{
    if (w == fenster) {
        return true;
    }
    if (!w->isVisibleTo(fenster)) {
        return false;
    }
    QPoint mitte = w->rect().center();
    for (const QWidget* p = w; p != fenster && p->parentWidget() != nullptr;
         p = p->parentWidget()) {
        mitte = p->mapToParent(mitte);
        if (!p->parentWidget()->rect().contains(mitte)) {
            return false;
        }
    }
    return true;
}

// The text stands out of a parent, which cuts it there.
bool vomElternteilGeschnitten(const QWidget* w, const QWidget* fenster, QRect text)
{
    for (const QWidget* p = w; p != fenster && p->parentWidget() != nullptr;
         p = p->parentWidget()) {
        text.translate(p->pos());
        if (!p->parentWidget()->rect().contains(text)) {
            return true;
        }
    }
    return false;
}

// A text box longer than its text scrolls; it must show the text from its start. Painting
// lays out the scrolled text (so the box is taken as not const). The first character
// shown, -1 for an empty box.
int ersterGezeigter(const QLineEdit* e)
{
    if (e->text().isEmpty()) {
        return -1;
    }
    auto* box = const_cast<QLineEdit*>(e);
    box->grab();
    const QRect innen = box->contentsRect();
    return box->cursorPositionAt(QPoint(innen.left() + 4, innen.center().y()));
}

std::string boxBericht(const QLineEdit* e, int erster)
{
    const QString name = e->objectName().isEmpty() ? QStringLiteral("QLineEdit") : e->objectName();
    return QStringLiteral("%1/%2: zeigt ab Zeichen %3")
        .arg(name, e->text())
        .arg(erster)
        .toStdString();
}

} // namespace

std::vector<std::string> abgeschnitteneTexte(const QWidget* fenster)
{
    QList<const QWidget*> widgets{fenster};
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (sichtbar(w, fenster)) {
            widgets.append(w);
        }
    }
    std::vector<std::string> cut;
    for (const QWidget* w : widgets) {
        QString text;
        Mass m;
        if (const auto* e = qobject_cast<const QLineEdit*>(w); e != nullptr) {
            if (const int erster = ersterGezeigter(e); erster > 0) {
                cut.push_back(boxBericht(e, erster));
            }
            continue;
        }
        if (const auto* l = qobject_cast<const QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
            text = l->text();
            m = labelMass(l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w);
                   b != nullptr && !b->text().isEmpty()) {
            text = b->text();
            m = knopfMass(b);
        } else {
            continue;
        }
        if (m.braucht.width() > m.hat.width() || m.braucht.height() > m.hat.height() ||
            vomElternteilGeschnitten(w, fenster, m.text)) {
            cut.push_back(bericht(w, text, m));
        }
    }
    return cut;
}

void sammleAbgeschnitteneTexte(std::vector<std::string>& cut, const QWidget* fenster,
                               const std::string& zustand)
{
    for (const std::string& text : abgeschnitteneTexte(fenster)) {
        cut.push_back(zustand + ": " + text);
    }
}

} // namespace shell
