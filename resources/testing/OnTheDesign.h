#pragma once

// One area of the main window (the neck, the chord diagrams) built over the window's design
// without the window, for the area's own tests.

#include "ui_flMainForm.h"

#include <QMainWindow>
#include <memory>

template <typename Area> struct OnTheDesign
{
    QMainWindow window;
    Ui::TfrmGuitar ui;
    std::unique_ptr<Area> area;

    // controlsOf picks the area's controls out of the design (neckControlsOf, chordControlsOf).
    template <typename ControlsOf> explicit OnTheDesign(ControlsOf controlsOf)
    {
        ui.setupUi(&window);
        area = std::make_unique<Area>(controlsOf(ui));
        // New markers show; the window hides them as it starts.
        area->clear();
    }
};
