"""End-to-end tests of the tray menu's commands."""

from e2ecase import QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401


class ActiveCommand(QuendrixTestCase):
    pass


class InfoCommand(QuendrixTestCase):
    pass


class MenuScreenshots(QuendrixTestCase):
    pass
