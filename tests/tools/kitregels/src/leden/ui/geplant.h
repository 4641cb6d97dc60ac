// Planted breaches of a header; read, never built.
#pragma once
class Vorm {
public:
    void Bouw();
    QLineEdit* Edit(int nr) const;
    void Meld(const QString& t) const { ui_.message(MessageKind::Warning, t); }
};
