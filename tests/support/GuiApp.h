// Makes sure a QGuiApplication exists for GoogleTest cases that paint text into images.
#pragma once

// Creates the application once, on the platform CTest names (offscreen); later calls do nothing.
void EnsureGuiApplication();
