#pragma once
// A float field's value as its 64 bits. On 32-bit x86 a double that a function returns travels
// through the x87 register stack, which turns a signalling NaN into a quiet one; a value that must
// arrive unchanged (a NaN's payload in a packet) is carried as its bits instead.
#include <QVariant>
#include <cstring>

namespace dataset {

inline quint64 floatBits(const QVariant &value)
{
    quint64 bits = 0;
    if (value.typeId() == QMetaType::Double) {
        std::memcpy(&bits, value.constData(), sizeof bits);
    } else {
        const double d = value.toDouble();
        std::memcpy(&bits, &d, sizeof bits);
    }
    return bits;
}

inline QVariant floatFromBits(quint64 bits)
{
    return QVariant(QMetaType::fromType<double>(), &bits);
}

} // namespace dataset
