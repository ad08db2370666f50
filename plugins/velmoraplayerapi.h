// The hidden window that receives the external-control messages.
// Created at start and owned by the program until it ends.
#pragma once

#include <QWidget>

namespace morvex {

class Tvelmoraplayerapi : public QWidget {
public:
    explicit Tvelmoraplayerapi(QWidget* parent = nullptr);
};

inline Tvelmoraplayerapi* velmoraplayerapi = nullptr;

} // namespace morvex
