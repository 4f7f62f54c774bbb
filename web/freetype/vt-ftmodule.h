/* The FreeType modules the page needs (web/deps.sh builds FreeType with this list in place of
 * its own): TrueType fonts (the game's DejaVu Sans), their hinting (the TrueType interpreter,
 * and the auto-hinter FreeType falls back on), glyph names, and the anti-aliased rasteriser.
 * The other font formats' drivers and renderers would only make the page's download larger. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
