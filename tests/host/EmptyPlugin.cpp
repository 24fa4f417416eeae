// A loadable library without "PluginFactory", for the host's failure tests.
extern "C" __attribute__((visibility("default"))) int TessalyEmptyPluginMarker() { return 0; }
