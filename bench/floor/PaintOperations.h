// A chart as QPainter alone draws it: its lines, shapes and texts in device pixels, how each is drawn, and the
// file form in which reference_bench hands them to qt_floor. Qt only, so that the floor links nothing else.
#pragma once

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// One drawing operation of a chart, already in device pixels with its pen, brush and font made.
struct Stroke {
    QPen pen;
    bool smooth = false;
    QPolygonF points;
};
struct Text {
    QFont font;
    QColor color;
    QRectF cell;
    QPointF baseline;
    QString text;
};
struct Shape {
    QPen pen;
    bool smooth = false;
    QBrush brush;
    std::optional<QRectF> clip;
    bool ellipse = false;
    QRectF rect;
    QPolygonF points;
};
using Operation = std::variant<Stroke, Text, Shape>;

inline void Draw(QPainter& painter, const Stroke& stroke)
{
    painter.setRenderHint(QPainter::Antialiasing, stroke.smooth);
    painter.setPen(stroke.pen);
    painter.drawPolyline(stroke.points);
}

inline void Draw(QPainter& painter, const Shape& shape)
{
    painter.save();
    if (shape.clip)
        painter.setClipRect(*shape.clip);
    painter.setRenderHint(QPainter::Antialiasing, shape.smooth);
    painter.setPen(shape.pen);
    painter.setBrush(shape.brush);
    if (shape.ellipse)
        painter.drawEllipse(shape.rect);
    else
        painter.drawPolygon(shape.points, Qt::OddEvenFill);
    painter.restore();
}

inline void Draw(QPainter& painter, const Text& text)
{
    painter.fillRect(text.cell, Qt::white);
    painter.setFont(text.font);
    painter.setPen(text.color);
    painter.drawText(text.baseline, text.text);
}

inline void Draw(QPainter& painter, const Operation& op)
{
    std::visit([&](const auto& o) { Draw(painter, o); }, op);
}

// The file: the count, then for each operation its index in Operation and its fields in declaration order, in
// QDataStream's forms of Qt's own types (a clip as whether there is one, then the rectangle).
inline bool WriteOperations(QIODevice& file, const std::vector<Operation>& ops)
{
    QDataStream out(&file);
    out << quint32(ops.size());
    for (const Operation& op : ops) {
        out << quint8(op.index());
        if (const auto* stroke = std::get_if<Stroke>(&op)) {
            out << stroke->pen << stroke->smooth << stroke->points;
        } else if (const auto* text = std::get_if<Text>(&op)) {
            out << text->font << text->color << text->cell << text->baseline << text->text;
        } else {
            const Shape& shape = std::get<Shape>(op);
            out << shape.pen << shape.smooth << shape.brush << shape.clip.has_value() << shape.clip.value_or(QRectF())
                << shape.ellipse << shape.rect << shape.points;
        }
    }
    return out.status() == QDataStream::Ok;
}

// The operations of a file WriteOperations wrote; none where it is cut short or holds an unknown kind.
inline std::optional<std::vector<Operation>> ReadOperations(QIODevice& file)
{
    QDataStream in(&file);
    quint32 count = 0;
    in >> count;
    std::vector<Operation> ops;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint8 kind = 0;
        in >> kind;
        if (kind == 0) {
            Stroke stroke;
            in >> stroke.pen >> stroke.smooth >> stroke.points;
            ops.emplace_back(std::move(stroke));
        } else if (kind == 1) {
            Text text;
            in >> text.font >> text.color >> text.cell >> text.baseline >> text.text;
            ops.emplace_back(std::move(text));
        } else if (kind == 2) {
            Shape shape;
            bool clipped = false;
            QRectF clip;
            in >> shape.pen >> shape.smooth >> shape.brush >> clipped >> clip >> shape.ellipse >> shape.rect >>
                shape.points;
            if (clipped)
                shape.clip = clip;
            ops.emplace_back(std::move(shape));
        } else {
            return std::nullopt;
        }
    }
    if (in.status() != QDataStream::Ok || ops.size() != count)
        return std::nullopt;
    return ops;
}
