#ifndef CUSTOM_DOUBLE_VALIDATOR_H
#define CUSTOM_DOUBLE_VALIDATOR_H

#include <QDoubleValidator>

// A decimal number within [bottom, top] with at most decimals digits after the point, always
// written with "." whatever the language. Plain digits with an optional leading minus only:
// letters, blanks, exponents and a second point are invalid. "", "-", "." and a text ending in
// a point ("1.") are unfinished (Intermediate); so is "-" even when the range has no negatives.
class CustomDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit CustomDoubleValidator(QObject *parent = nullptr);
    CustomDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);
    ~CustomDoubleValidator() override;

    State validate(QString &input, int &pos) const override;
    // Replaces a value below bottom by bottom (6 significant digits); a value above top stays.
    void fixup(QString &input) const override;
    void setRange(double bottom, double top, int decimals = 0) override;
};

#endif  // CUSTOM_DOUBLE_VALIDATOR_H
