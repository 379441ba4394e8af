#pragma once

// Pictures are large blocks that come and go with scenes (art, textures, painting canvases, SVG
// drawing surfaces). The C library would otherwise start to serve such blocks from its heap after
// the first few are freed, where a freed block stays the process's until everything above it goes:
// a run keeps the most it ever held, scene after scene. This keeps every large block in a mapping
// of its own, given back to the system when freed.
void keepLargeBlocksApart();
