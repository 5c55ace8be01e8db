#pragma once
// The horizontal scale of the assembling scene's vehicle controller. The building and
// decoration levels size their drag image by it, but that controller belongs to the
// assembling scene and is gone once a work scene runs: false then, and nothing is read.

bool AssemblingVehicleScaleX(float& scaleX);
