// Standard input, output and error made sure to be open before anything else opens a file.
#pragma once

// A program started with one of descriptors 0 to 2 closed (`2>&-`) would hand that number to the next file it
// opens, and every later warning or message would be written into that file. Opens /dev/null on each closed
// one, so they stay taken.
void AfxOpenClosedStandardStreams();
