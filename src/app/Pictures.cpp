#include "app/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <array>
#include <string_view>

namespace brookpass {

namespace {

constexpr int PictureWidth = 24;
constexpr int PictureHeight = 22;

// A 3 x 5 pixel alphabet for the words under the pictures.
struct Glyph {
    char letter;
    std::array<std::string_view, 5> rows;
};
constexpr Glyph Glyphs[] = {
    {'A', {".X.", "X.X", "XXX", "X.X", "X.X"}}, {'C', {".XX", "X..", "X..", "X..", ".XX"}},
    {'D', {"XX.", "X.X", "X.X", "X.X", "XX."}}, {'E', {"XXX", "X..", "XX.", "X..", "XXX"}},
    {'I', {"XXX", ".X.", ".X.", ".X.", "XXX"}}, {'L', {"X..", "X..", "X..", "X..", "XXX"}},
    {'R', {"XX.", "X.X", "XX.", "X.X", "X.X"}}, {'S', {".XX", "X..", ".X.", "..X", "XX."}},
    {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}},
};
constexpr int GlyphAdvance = 4;
constexpr int WordTop = 15;

const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Grey(128, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor Yellow(255, 255, 0);
const QColor DarkYellow(128, 128, 0);
const QColor Green(0, 128, 0);
const QColor Red(192, 0, 0);

// Draws a word of the small alphabet centred across the picture.
void DrawWord(QPainter& p, std::string_view word, const QColor& colour) {
    const int width = static_cast<int>(word.size()) * GlyphAdvance - 1;
    int left = (PictureWidth - width) / 2;
    for (char letter : word) {
        for (const Glyph& glyph : Glyphs) {
            if (glyph.letter != letter) {
                continue;
            }
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    if (glyph.rows[row][col] == 'X') {
                        p.fillRect(left + col, WordTop + row, 1, 1, colour);
                    }
                }
            }
        }
        left += GlyphAdvance;
    }
}

void DrawPage(QPainter& p, int left, int top, int width, int height) {
    constexpr int Fold = 4;
    const QPolygon page({QPoint(left, top), QPoint(left + width - Fold, top),
                         QPoint(left + width, top + Fold), QPoint(left + width, top + height),
                         QPoint(left, top + height)});
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawPolygon(page);
    p.drawPolyline(
        QPolygon({QPoint(left + width - Fold, top), QPoint(left + width - Fold, top + Fold),
                  QPoint(left + width, top + Fold)}));
}

// A double arrow: two solid triangles pointing right (or left when mirrored).
void DrawDoubleArrow(QPainter& p, bool right) {
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    for (int tip : {12, 20}) {
        const int base = tip - 8;
        const int x0 = right ? base : PictureWidth - 1 - base;
        const int x1 = right ? tip : PictureWidth - 1 - tip;
        p.drawPolygon(QPolygon({QPoint(x0, 2), QPoint(x1, 7), QPoint(x0, 12)}));
    }
}

void DrawFolder(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(DarkYellow);
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(4, 3), QPoint(9, 3), QPoint(11, 5), QPoint(18, 5),
                            QPoint(18, 19), QPoint(1, 19)}));
    p.setBrush(Yellow);
    p.drawPolygon(QPolygon({QPoint(5, 10), QPoint(22, 10), QPoint(18, 19), QPoint(1, 19)}));
    // The arrow of a folder being opened.
    p.setPen(Ink);
    p.drawLine(14, 1, 19, 1);
    p.drawLine(19, 1, 21, 4);
    p.drawLine(21, 4, 21, 7);
    p.drawLine(20, 6, 22, 6);
}

void DrawDiskette(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(Navy);
    p.drawRect(3, 1, 17, 19);
    p.setBrush(LightGrey);
    p.drawRect(7, 1, 9, 7);
    p.fillRect(12, 2, 2, 5, Navy);
    p.setBrush(Paper);
    p.drawRect(6, 11, 11, 9);
    p.setPen(Grey);
    p.drawLine(8, 14, 15, 14);
    p.drawLine(8, 17, 15, 17);
}

void DrawResultsGrid(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(4, 1, 15, 11);
    p.fillRect(5, 2, 14, 3, LightGrey);
    for (int x : {9, 14}) {
        p.drawLine(x, 1, x, 12);
    }
    for (int y : {5, 8}) {
        p.drawLine(4, y, 19, y);
    }
    DrawWord(p, "RES", Navy);
}

void DrawProfileBox(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(5, 2, 13, 10);
    p.setPen(QPen(Teal, 2));
    p.drawLine(1, 7, 22, 7);
    DrawWord(p, "RES", Navy);
}

void DrawRatingCurve(QPainter& p) {
    p.setPen(Ink);
    p.drawLine(3, 1, 3, 19);
    p.drawLine(3, 19, 22, 19);
    // Headwater rising with discharge, steeply at first.
    QPainterPath curve(QPointF(4, 18));
    curve.cubicTo(QPointF(6, 8), QPointF(12, 4), QPointF(22, 2));
    p.setPen(QPen(Red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

// A list of lines under a yellow warning triangle.
void DrawSummary(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(2, 6, 15, 14);
    for (int y : {9, 12, 15, 18}) {
        p.drawLine(4, y, 14, y);
    }
    p.setBrush(Yellow);
    p.drawPolygon(QPolygon({QPoint(16, 1), QPoint(23, 13), QPoint(9, 13)}));
    p.drawLine(16, 5, 16, 9);
    p.drawPoint(16, 11);
}

// A curve rising in two colours between two axes, crossing a level.
void DrawPerformanceCurve(QPainter& p) {
    p.setPen(Ink);
    p.drawLine(3, 1, 3, 19);
    p.drawLine(3, 19, 22, 19);
    p.setPen(QPen(Red, 1));
    p.drawLine(4, 7, 22, 7);
    p.setBrush(Qt::NoBrush);
    QPainterPath lower(QPointF(4, 18));
    lower.cubicTo(QPointF(6, 12), QPointF(9, 10), QPointF(12, 9));
    p.setPen(QPen(Navy, 2));
    p.drawPath(lower);
    QPainterPath upper(QPointF(12, 9));
    upper.cubicTo(QPointF(15, 8), QPointF(18, 5), QPointF(22, 2));
    p.setPen(QPen(Green, 2));
    p.drawPath(upper);
}

void DrawPrinter(QPainter& p) {
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(6, 1, 11, 8);
    p.setBrush(LightGrey);
    p.drawPolygon(QPolygon({QPoint(2, 9), QPoint(21, 9), QPoint(21, 17), QPoint(2, 17)}));
    p.setBrush(Grey);
    p.drawRect(4, 17, 15, 3);
    p.fillRect(17, 11, 2, 2, Green);
    p.setPen(Paper);
    p.drawLine(6, 15, 16, 15);
}

}  // namespace

QPixmap ToolbarPicture(Picture picture) {
    QPixmap pixmap(PictureWidth, PictureHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (picture) {
        case Picture::BlankPage:
            DrawPage(p, 5, 1, 13, 19);
            break;
        case Picture::OpenFolder:
            DrawFolder(p);
            break;
        case Picture::Diskette:
            DrawDiskette(p);
            break;
        case Picture::CalcArrows:
            DrawDoubleArrow(p, true);
            DrawWord(p, "CALC", Navy);
            break;
        case Picture::EditArrows:
            DrawDoubleArrow(p, false);
            DrawWord(p, "EDIT", Navy);
            break;
        case Picture::ResultsGrid:
            DrawResultsGrid(p);
            break;
        case Picture::ProfileBox:
            DrawProfileBox(p);
            break;
        case Picture::RatingCurve:
            DrawRatingCurve(p);
            break;
        case Picture::TwoPages:
            DrawPage(p, 2, 1, 12, 15);
            DrawPage(p, 9, 5, 12, 15);
            break;
        case Picture::Printer:
            DrawPrinter(p);
            break;
        case Picture::Summary:
            DrawSummary(p);
            break;
        case Picture::PerformanceCurve:
            DrawPerformanceCurve(p);
            break;
    }
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        // Sky-blue tile, a grassed embankment, a concrete ring with water in it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 176));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        p.setBrush(QColor(76, 140, 56));
        p.drawPolygon(QPolygonF({QPointF(2, 50), QPointF(18, 20), QPointF(46, 20), QPointF(62, 50),
                                 QPointF(62, 52), QPointF(2, 52)}));
        p.setBrush(QColor(210, 210, 200));
        p.drawEllipse(QPointF(32, 38), 15, 15);
        p.setBrush(QColor(40, 40, 48));
        p.drawEllipse(QPointF(32, 38), 11, 11);
        QPainterPath water;
        water.addEllipse(QPointF(32, 38), 11, 11);
        QPainterPath below;
        below.addRect(QRectF(18, 41, 28, 12));
        p.setBrush(QColor(40, 120, 230));
        p.drawPath(water.intersected(below));
        p.setBrush(QColor(40, 120, 230));
        p.drawRect(QRectF(2, 53, 60, 5));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace brookpass
